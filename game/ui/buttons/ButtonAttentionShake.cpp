/*
 * Each cue starts one rotation shake and keeps no handle to it.
 */
#include "game/ui/buttons/ButtonAttentionShake.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void ButtonAttentionShake::AttentionAnimation() {
  eng::Tweens::ShakeRotation(gameObject(), time, amount, vibrato, randomness, true);
}
