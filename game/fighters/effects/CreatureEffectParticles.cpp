/*
 * Ties particle emission to the poison's start and end calls; an unset system is skipped.
 */
#include "game/fighters/effects/CreatureEffectParticles.h"

void CreatureEffectParticles::ApplyPoison() {
  if (eng::ParticleSystem* p = _particles.Get()) p->Play();
}

void CreatureEffectParticles::RemovePoison() {
  if (eng::ParticleSystem* p = _particles.Get()) p->Stop();
}
