#pragma once
// A fighter's timed status effect, counted on its own pause-aware clock. Apply starts it (raising
// EffectApplied) or, while it runs, only refreshes its full duration; it ends (raising EffectDone)
// when the time runs out, on Done, or when the creature is resurrected. EffectApplied and EffectDone
// therefore strictly alternate, starting with EffectApplied. A duration of 0 or less ends the effect
// at the first frame after it was applied.
#include "game/framework/pause/Pauseable.h"

class CreatureEffect : public Pauseable {
  ENG_TYPE(CreatureEffect, Pauseable)

  float _duration = 1;  // seconds of one application

  void Fields(eng::FieldVisitor& v) {
    v("_duration", _duration);
  }

  void UpdateWithPause() override;

  void Apply();
  // Ends the effect early; nothing when it is not running.
  virtual void Done();

  bool IsActive() const { return _isActive; }
  float TimeLeft() const { return _timeLeft; }

 protected:
  virtual void EffectApplied() {}
  virtual void EffectDone() {}

 private:
  float _timeLeft = 0;
  bool _isActive = false;
};
