#pragma once
// A GravityChanger that sets the gravity when it starts instead of when created.
#include "game/world/props/GravityChanger.h"

class GravityModifier : public GravityChanger {
  ENG_TYPE(GravityModifier, GravityChanger)

  void OnCreate() override {}
  void OnStart() override { Apply(); }
};
