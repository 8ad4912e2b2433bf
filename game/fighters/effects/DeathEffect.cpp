/*
 * Gives the marker's animation its actions: two optional sounds, and destruction of the whole
 * object rather than this component alone.
 */
#include "game/fighters/effects/DeathEffect.h"

#include "engine/core/Engine.h"

void DeathEffect::PlaySound1() {
  if (eng::SoundSource* s = _sound1.Get()) s->Play();
}

void DeathEffect::PlaySound2() {
  if (eng::SoundSource* s = _sound2.Get()) s->Play();
}

void DeathEffect::Remove() {
  eng::Destroy(&gameObject());
}
