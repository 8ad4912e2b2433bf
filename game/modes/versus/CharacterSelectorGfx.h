#pragma once
// The fighter figure of a join-screen seat: the skin's menu figure, created under this object when
// it is created (local placement kept) and, when `scaleToTarget` is set, scaled at start to the
// width of that rectangle (0.0014 per unit).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
}
class BrumloSkin;

class CharacterSelectorGfx : public eng::Component {
  ENG_TYPE(CharacterSelectorGfx, eng::Component)

  static constexpr float scaleRatio = 0.0014f;

  BrumloSkin* skin = nullptr;
  eng::Ref<eng::RectTransform> scaleToTarget;

  void Fields(eng::FieldVisitor& v);

  void OnCreate() override;
  void OnStart() override;
};
