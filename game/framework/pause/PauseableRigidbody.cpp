/*
 * Saves the body's motion on pause and puts it back on resume, with the target resolved before
 * registration.
 */
#include "game/framework/pause/PauseableRigidbody.h"

#include "engine/core/GameObject.h"

void PauseableRigidbody::OnStart() {
  if (!_rigidbody) _rigidbody = gameObject().GetComponent<eng::Rigidbody2D>();
  Pauseable::OnStart();
}

void PauseableRigidbody::HandlePause() {
  if (!_rigidbody) return;
  _velocity = _rigidbody->velocity();
  _angularVel = _rigidbody->angularVelocity();
  _wasSimulated = _rigidbody->simulated();
  _rigidbody->SetSimulated(false);
}

void PauseableRigidbody::HandleResume() {
  if (!_rigidbody) return;
  if (_rigidbody->bodyType() == eng::RigidbodyType2D::Dynamic) {
    _rigidbody->SetVelocity(_velocity);
    _rigidbody->SetAngularVelocity(_angularVel);
  }
  // Restores the saved flag rather than true, so a body that was not simulated before the pause
  // stays that way.
  _rigidbody->SetSimulated(_wasSimulated);
}
