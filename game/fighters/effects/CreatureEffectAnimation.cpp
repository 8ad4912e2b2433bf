/*
 * Maps the start and the end of a poison to one clip each; without an animation both do nothing.
 */
#include "game/fighters/effects/CreatureEffectAnimation.h"

void CreatureEffectAnimation::ApplyPoison() {
  if (eng::Animation* a = _animation.Get()) a->Play(APPLY_CLIP);
}

void CreatureEffectAnimation::RemovePoison() {
  if (eng::Animation* a = _animation.Get()) a->Play(REMOVE_CLIP);
}
