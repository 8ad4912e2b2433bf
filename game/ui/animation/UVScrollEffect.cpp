/*
 * Scrolls a texture by summing speed times multiplier each frame, while a routine started on
 * enable lowers the multiplier from its burst value to its resting one.
 */
#include "game/ui/animation/UVScrollEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

void UVScrollEffect::OnCreate() {
  if (!_image) _image = gameObject().GetComponent<eng::Graphic>();
}

void UVScrollEffect::OnEnable() {
  Fast();
}

float UVScrollEffect::BurstMultiplier(float timeLeft) {
  const float t = std::clamp(timeLeft / BURST_TIME, 0.0f, 1.0f);
  // Halfway, with 0.625 s left, the ease gives 0.5 and the result is 0.5 * 4 + 0.5 = 2.5.
  return eng::EaseValue(eng::Ease::InOutQuad, t) * BURST_EXTRA + RESTING_MULTIPLIER;
}

void UVScrollEffect::Fast() {
  // Two bursts running together would both write _speedMultiplier.
  StopRoutine(_routine);
  _routine = StartRoutine(Burst());
}

eng::Routine UVScrollEffect::Burst() {
  float left = BURST_TIME;
  _speedMultiplier = BurstMultiplier(left);
  while (left > 0) {
    co_await eng::NextFrame();
    // Clamped at zero so that the last write lands exactly on the resting multiplier.
    left = std::max(0.0f, left - eng::Time::deltaTime());
    _speedMultiplier = BurstMultiplier(left);
  }
}

void UVScrollEffect::OnUpdate() {
  const float dt = eng::Time::deltaTime();
  _scrollX += dt * _speed.x * _speedMultiplier;
  _scrollY += dt * _speed.y * _speedMultiplier;
  // Whole repeats look alike, so only the fraction is passed on; it keeps its sign when scrolling
  // backwards.
  if (eng::Graphic* image = _image.Get()) image->textureOffset = {std::fmod(_scrollX, 1.0f), std::fmod(_scrollY, 1.0f)};
}
