/*
 * Locks the loot at the start and waits for the fighter's OnDead event. The handler ends the
 * subscription and starts Release, which plays the clip, unlocks the loot and collects it.
 */
#include "game/world/pickups/CharacterDeathLoot.h"

#include "engine/anim/Animation.h"
#include "game/fighters/body/Creature.h"
#include "game/world/pickups/Collectable.h"

void CharacterDeathLoot::Fields(eng::FieldVisitor& v) {
  v("_animation", _animation);
}

void CharacterDeathLoot::OnStart() {
  Pauseable::OnStart();
  if (Creature* c = gameObject().GetComponentInParent<Creature>()) {
    c->OnDead.Add(this, &CharacterDeathLoot::OnDead);
    _creature.Reset(c);
  }
  _collectable.Reset(gameObject().GetComponentInChildren<Collectable>(true));
  if (Collectable* loot = _collectable.Get()) loot->canBeCollected = false;
}

void CharacterDeathLoot::OnDestroy() {
  Pauseable::OnDestroy();
  if (Creature* c = _creature.Get()) c->OnDead.Remove(this, &CharacterDeathLoot::OnDead);
  _creature.Reset();
}

void CharacterDeathLoot::OnDead(Creature*, eng::Vec2) {
  // Leaving the event here makes this the only death handled; with the handle cleared, OnDestroy
  // has nothing left to remove.
  if (Creature* c = _creature.Get()) c->OnDead.Remove(this, &CharacterDeathLoot::OnDead);
  _creature.Reset();
  StartRoutine(Release());
}

eng::Routine CharacterDeathLoot::Release() {
  _released = true;
  // An Animation without states has no state 0 to ask for a name.
  if (eng::Animation* a = _animation.Get(); a && a->stateCount() > 0) a->Play(a->GetState(0)->name());
  if (Collectable* loot = _collectable.Get()) {
    loot->canBeCollected = true;
    loot->Collect(nullptr);
  }
  // The payout above does not wait for anything; this co_await is what makes the function a
  // coroutine.
  co_await eng::NextFrame();
}
