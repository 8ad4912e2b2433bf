/*
 * Remembers at each pause whether the system was playing, and lets that flag decide the resume.
 */
#include "game/framework/pause/PauseableParticleSystem.h"

#include "engine/core/GameObject.h"

void PauseableParticleSystem::OnStart() {
  if (!_particles) _particles = gameObject().GetComponent<eng::ParticleSystem>();
  Pauseable::OnStart();
}

void PauseableParticleSystem::HandlePause() {
  if (!_particles) return;
  // Read before Pause(), which would change the answer.
  _wasPlaying = _particles->isPlaying();
  if (_wasPlaying) _particles->Pause();
}

void PauseableParticleSystem::HandleResume() {
  if (_particles && _wasPlaying) _particles->Play();
}
