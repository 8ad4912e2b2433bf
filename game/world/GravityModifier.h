#pragma once
// Sets the physics world's gravity when it starts. The value is global: it stays after the scene
// that held the component is left.
#include "engine/core/Component.h"

class GravityModifier : public eng::Component {
  ENG_TYPE(GravityModifier, eng::Component)

  eng::Vec2 _gravity{0, -9.81f};

  void Fields(eng::FieldVisitor& v) { v("_gravity", _gravity); }

  void OnStart() override;
};
