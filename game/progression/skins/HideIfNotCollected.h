#pragma once
// Shows its object exactly while its skin is collected: decided when created and again whenever the
// skin becomes collected. Without a skin the object stays as it is.
#include "engine/core/Component.h"

class Skin;

class HideIfNotCollected : public eng::Component {
  ENG_TYPE(HideIfNotCollected, eng::Component)

  Skin* skin = nullptr;
  void Fields(eng::FieldVisitor& v) { v("skin", skin); }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  void Evaluate();
};
