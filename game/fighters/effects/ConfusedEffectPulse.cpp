/*
 * Runs the pulse clock: Confused zeroes it and shows the first colour at once, later frames add
 * deltaTime, and stopping only halts the updates.
 */
#include "game/fighters/effects/ConfusedEffectPulse.h"

#include <cmath>
#include <numbers>

void ConfusedEffectPulse::Confused() {
  _pulsing = true;
  _t = 0;
  ShowColor(ColorAt(_t));
}

void ConfusedEffectPulse::UpdateWithPause() {
  if (!_pulsing) return;
  _t += deltaTime;
  ShowColor(ColorAt(_t));
}

void ConfusedEffectPulse::Died(Creature*, eng::Vec2) {
  StopEffect();
}

void ConfusedEffectPulse::StopEffect() {
  _pulsing = false;
}

eng::Color ConfusedEffectPulse::ColorAt(float t) const {
  constexpr float PI = std::numbers::pi_v<float>;
  const float s = std::fabs(std::sin(4 * t));
  // Both branches give 0.5 at s = 0.5, so the colour does not jump there.
  const float e = s < 0.5f ? 0.5f * std::sin(PI * s) : 1 - 0.5f * std::sin(PI * s);
  return eng::Color::Lerp(colorDead, colorAlive, e);
}
