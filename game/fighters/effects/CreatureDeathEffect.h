#pragma once
// Base of the looks that follow their creature's death and resurrection: OnDead runs on every death
// of `creature`, Revive when the creature is resurrected (through Revert, which the creature calls on
// its resettable effects, inactive ones included).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/effects/IResetableEffect.h"

class CreatureDeathEffect : public eng::Component, public IResetableEffect {
  ENG_TYPE(CreatureDeathEffect, eng::Component)

  eng::Ref<Creature> creature;  // empty: the creature of this object or its parents, taken at start

  void Fields(eng::FieldVisitor& v) { v("creature", creature); }

  void Revert() override { Revive(); }
  // Subclasses call the base first, then read their renderer's colours.
  void OnStart() override;
  void OnDestroy() override;

  virtual void OnDead(Creature* dead, eng::Vec2 pos) {
    (void)dead;
    (void)pos;
  }
  virtual void Revive() {}

 private:
  void Dead(Creature* dead, eng::Vec2 pos) { OnDead(dead, pos); }
  eng::Ref<Creature> _subscribed;
};
