/*
 * Tells the displays through a copy taken when the poison is applied, so the end reaches the same
 * ones as the start.
 */
#include "game/fighters/effects/PoisonReceiver.h"

#include "engine/core/GameObject.h"

void PoisonReceiver::OnStart() {
  CreatureEffect::OnStart();
  _items.Collect(gameObject(), false);
}

void PoisonReceiver::EffectApplied() {
  CreatureEffect::EffectApplied();
  _applied = _items;
  _applied.ForEach([](IPoison& p) { p.ApplyPoison(); });
}

void PoisonReceiver::EffectDone() {
  CreatureEffect::EffectDone();
  _applied.ForEach([](IPoison& p) { p.RemovePoison(); });
  // Emptied so that a repeated end sends no second RemovePoison.
  _applied = {};
}
