/*
 * Turns the eaten ratio into single Play and Stop calls: _hasPlayed remembers the side of 1 last
 * shown, so repeated updates do nothing.
 */
#include "game/fighters/eating/EatEffectParticles.h"

#include "engine/render/ParticleSystem.h"

void EatEffectParticles::UpdateToRatio() {
  eng::ParticleSystem* particles = _particles.Get();
  if (_ratio >= 1) {
    if (_hasPlayed) return;
    _hasPlayed = true;
    if (particles) particles->Play();
  } else if (_hasPlayed) {
    _hasPlayed = false;
    if (particles) particles->Stop();
  }
}
