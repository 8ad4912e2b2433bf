/*
 * Pulses the object's scale from the running time, always adding to the scale stored at start so
 * that nothing builds up over frames.
 */
#include "game/world/effects/AttentionEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/world/camera/Camera2DShake.h"

void AttentionEffect::OnStart() {
  Pauseable::OnStart();
  _startScale = transform().localScale();
  _scaleAmount = eng::Vec2{1, 1} * _amount;
}

float AttentionEffect::PulseShare(float x) {
  constexpr float s = 1.70158f;
  const float u = x - 1;
  // Reaches 1 at about x = 0.37 and is held there: x = 0.5 would give 1.088. The marker therefore
  // stays at full size for much of each pulse.
  return std::clamp(((s + 1) * u + s) * u * u + 1, 0.0f, 1.0f);
}

void AttentionEffect::UpdateWithPause() {
  const float x = PulseShare(std::fabs(std::sin(totalTime * _speed)));
  transform().SetLocalScale(_startScale + _scaleAmount * x);
}

void AttentionEffect::AnimationExplode() {
  Camera2DShake::ShakeSceneCamera();
}
