/*
 * Keeps a handle to the latest scale punch, so that a stop can finish that tween before the base
 * class stops the cue.
 */
#include "game/ui/buttons/ButtonAttentionPulse.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void ButtonAttentionPulse::AttentionAnimation() {
  _currentTween =
      eng::Tweens::PunchScale(gameObject(), eng::Vec2(scaleTo.x, scaleTo.y), time, vibrato, elasticity);
}

void ButtonAttentionPulse::StopAnimation() {
  _currentTween.Kill(true);
  _currentTween = eng::Tween();
  ButtonAttention::StopAnimation();
}
