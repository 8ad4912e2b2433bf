#pragma once
// An object shown when its enemy runs out of life: hidden from creation until the first NoLife of
// the push force on its object or a parent, then shown for the rest of its life.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PushForce;

class ConfusedEffect : public eng::Component {
  ENG_TYPE(ConfusedEffect, eng::Component)

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnNoLife();
  eng::Ref<PushForce> _pushForce;
};
