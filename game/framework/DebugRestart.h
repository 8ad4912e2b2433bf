#pragma once
// A helper of the test scenes: releasing R reloads the active scene by its name as the only scene
// (no transition, no record of the load).
#include "engine/core/Component.h"

class DebugRestart : public eng::Component {
  ENG_TYPE(DebugRestart, eng::Component)

  // Each frame: a release of R in this frame asks for the reload (done at the end of the frame).
  void OnUpdate() override;
};
