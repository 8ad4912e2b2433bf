#pragma once
// The base of every eat effect: an eaten ratio from 0 (whole) to 1 (eaten up), advanced by bites and
// damage, shown by the subclass's UpdateToRatio. Every effect shows its uneaten state when it starts,
// and again when the creature it belongs to is resurrected (Revert).
//
// A bite adds 1 / bitesToEatItAllUp, damage adds amount / bitesToEatItAllUp; the ratio never goes
// above 1. With bitesToEatItAllUp 0 any bite eats everything.
#include "engine/core/Component.h"
#include "game/fighters/effects/IResetableEffect.h"

class Eatable : public eng::Component, public IResetableEffect {
  ENG_TYPE(Eatable, eng::Component)

  int bitesToEatItAllUp = 75;
  void Fields(eng::FieldVisitor& v) { v("bitesToEatItAllUp", bitesToEatItAllUp); }

  void OnStart() override;
  // Back to uneaten.
  void Revert() override;

  // One bite.
  void Eat();
  // `amount` bites at once (a push breaks a piece off with 1000).
  void DealDamage(int amount);

  float Ratio() const { return _ratio; }
  // Stores the value capped at 1 (not raised to 0) and shows it.
  void SetRatio(float ratio);

  // Shows the current ratio; the base shows nothing.
  virtual void UpdateToRatio() {}

 protected:
  float _ratio = 0;

 private:
  void Advance(float bites);
};
