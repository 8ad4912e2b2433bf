#pragma once
// Spins its object each frame by speed x the frame time (engine time, not paused). The world is
// flat: only the view-axis part (z) of `speed` turns the object.
#include "engine/core/Component.h"

class RotateAnimation : public eng::Component {
  ENG_TYPE(RotateAnimation, eng::Component)

  eng::Vec3 speed{0, 0, 0};  // degrees per second about x, y, z

  void Fields(eng::FieldVisitor& v) { v("speed", speed); }

  void OnUpdate() override;
};
