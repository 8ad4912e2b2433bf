#pragma once
// A turning mill: at each unpaused physics step its body's rotation is _speed x the component's own
// pause-aware fixed time, so a paused mill stops and resumes from the same angle.
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/framework/pause/Pauseable.h"

class Mill : public Pauseable {
  ENG_TYPE(Mill, Pauseable)

  eng::Ref<eng::Rigidbody2D> _rigidbody;
  float _speed = 200;  // degrees per second

  void Fields(eng::FieldVisitor& v) {
    v("_rigidbody", _rigidbody);
    v("_speed", _speed);
  }

  void FixedUpdateWithPause() override;
};
