/*
 * Turns a list position into a state name and plays the clip by that name.
 */
#include "game/ui/animation/ClipPlayback.h"

#include "engine/anim/Animation.h"

bool ClipPlayback::PlayAt(eng::Animation* animation, int index) {
  if (!animation) return false;
  eng::AnimationState* state = animation->GetState(index);
  return state && animation->Play(state->name());
}
