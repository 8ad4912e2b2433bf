#pragma once
// Leaves a death marker where its fighter died: a copy of `_effect` at the death position, turned
// like the dead fighter, at the scene root (it outlives the fighter; its animation removes it).
#include "engine/core/Component.h"
#include "game/fighters/body/IDeath.h"

class DeathEffect;

class DeathEffectCross : public eng::Component, public IDeath {
  ENG_TYPE(DeathEffectCross, eng::Component)

  DeathEffect* _effect = nullptr;  // the marker's template; empty: no marker

  void Fields(eng::FieldVisitor& v) { v("_effect", _effect); }

  void Died(Creature* creature, eng::Vec2 pos) override;

  // The marker placed by the last death, while it lives.
  DeathEffect* LastMarker() const { return _last.Get(); }

 private:
  eng::Ref<DeathEffect> _last;
};
