#pragma once
// A keyboard driver for trying bodies out in test scenes: left (arrow or A) and right (arrow or D)
// push `_rigidbody` sideways by `_moveForce` while it is slower than `_maxVelocityX` that way, W
// jumps (an upward force of 900) when `_useJump` is set, and R reloads the active scene.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

class MovementTest : public eng::Component {
  ENG_TYPE(MovementTest, eng::Component)

  static constexpr float JUMP_FORCE = 900;

  eng::Ref<eng::Rigidbody2D> _rigidbody;
  float _maxVelocityX = 10;
  float _moveForce = 100;
  bool _useJump = false;

  void Fields(eng::FieldVisitor& v) {
    v("_rigidbody", _rigidbody);
    v("_maxVelocityX", _maxVelocityX);
    v("_moveForce", _moveForce);
    v("_useJump", _useJump);
  }

  void OnUpdate() override;
};
