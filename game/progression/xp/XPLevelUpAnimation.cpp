/*
 * Starts the first animation state by name on each OnChanged call, and does nothing without a
 * player or a state.
 */
#include "game/progression/xp/XPLevelUpAnimation.h"

#include "engine/anim/Animation.h"
#include "game/framework/utils/TarnwickExtensions.h"

void XPLevelUpAnimation::OnChanged() {
  if (!_animation) return;
  if (eng::AnimationState* first = TarnwickExtensions::GetStateAtIndex(*_animation, 0))
    _animation->Play(first->name());
}

void XPLevelUpAnimation::Fields(eng::FieldVisitor& v) {
  v("_animation", _animation);
}
