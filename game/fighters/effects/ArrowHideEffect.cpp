/*
 * Switches the arrow sprite and its particles in opposite directions on death and on revert; each
 * reference is checked by itself, so either may be unset.
 */
#include "game/fighters/effects/ArrowHideEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

void ArrowHideEffect::Died(Creature*, eng::Vec2) {
  if (auto* s = _spriteRenderer.Get()) s->SetEnabled(false);
  if (auto* p = _particles.Get()) p->Play();
}

void ArrowHideEffect::Revert() {
  if (auto* s = _spriteRenderer.Get()) s->SetEnabled(true);
  if (auto* p = _particles.Get()) p->Stop();
}
