#pragma once
// One pair of a platform configuration and the template of the system to create for it.
#include "engine/core/GameObject.h"
#include "game/framework/managers/TarnwickSettings.h"

struct SystemReference {
  TarnwickSettings* settings = nullptr;
  eng::Ref<eng::GameObject> system;
  void Fields(eng::FieldVisitor& v) {
    v("settings", settings);
    v("system", system);
  }
};
