#pragma once
// Makes a 2D rigid body pausable: pausing saves its velocities and simulated flag and stops its
// simulation; resuming gives a dynamic body its saved velocities back (a kinematic or static body
// keeps what it has) and every body its saved simulated flag. The target is the Rigidbody2D on the
// same object unless one is set.
#include "engine/physics/Rigidbody2D.h"
#include "game/framework/pause/Pauseable.h"

class PauseableRigidbody : public Pauseable {
  ENG_TYPE(PauseableRigidbody, Pauseable)

  eng::Ref<eng::Rigidbody2D> _rigidbody;
  void Fields(eng::FieldVisitor& v) { v("_rigidbody", _rigidbody); }

  void OnStart() override;
  void HandlePause() override;
  void HandleResume() override;

 private:
  eng::Vec2 _velocity;
  float _angularVel = 0;
  bool _wasSimulated = true;
};
