#pragma once
// The confusion pulse shared by the line and the sprite kinds: from Confused until the enemy dies
// (or StopEffect), once per frame, the renderer's colour swings between colorDead and colorAlive on |sin(4
// t)| of the component's pause-aware clock, eased sine in-out; one full pulse lasts pi/4 s. The renderer
// keeps its own alpha, and the colour it had when the pulse stopped. A second Confused restarts at colorDead.
#include "engine/core/Math.h"
#include "game/fighters/effects/IConfused.h"
#include "game/fighters/body/IDeath.h"
#include "game/framework/pause/Pauseable.h"

class ConfusedEffectPulse : public Pauseable, public IConfused, public IDeath {
  ENG_TYPE(ConfusedEffectPulse, Pauseable)

  eng::Color colorDead{58 / 255.0f, 58 / 255.0f, 58 / 255.0f, 1};
  eng::Color colorAlive{234 / 255.0f, 149 / 255.0f, 147 / 255.0f, 1};

  void Fields(eng::FieldVisitor& v) {
    v("colorDead", colorDead);
    v("colorAlive", colorAlive);
  }

  void UpdateWithPause() override;
  void Confused() override;
  void Died(Creature* creature, eng::Vec2 pos) override;
  void StopEffect();
  bool IsPulsing() const { return _pulsing; }

  // The pulse's colour at clock t (alpha: colorDead's blended like the rest; the renderers ignore it).
  eng::Color ColorAt(float t) const;

 protected:
  // Gives the renderer the red, green and blue of `rgb`, keeping its alpha; nothing without one.
  virtual void ShowColor(eng::Color rgb) = 0;

 private:
  bool _pulsing = false;
  float _t = 0;
};
