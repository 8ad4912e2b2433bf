#pragma once
// Keeps its (root) object across scene loads from the moment it is created.
#include "engine/core/Engine.h"

class DontDestroy : public eng::Component {
  ENG_TYPE(DontDestroy, eng::Component)
  void OnCreate() override { eng::DontDestroyOnLoad(&gameObject()); }
};
