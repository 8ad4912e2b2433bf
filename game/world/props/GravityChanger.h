#pragma once
// Sets the physics world's gravity when created. The value is global: it stays after the scene
// that held the component is left.
#include "engine/core/Component.h"

class GravityChanger : public eng::Component {
  ENG_TYPE(GravityChanger, eng::Component)

  eng::Vec2 _gravity{0, -9.81f};

  void Fields(eng::FieldVisitor& v) { v("_gravity", _gravity); }

  void OnCreate() override { Apply(); }
  void Apply();
};
