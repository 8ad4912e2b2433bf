/*
 * Resolves the player, then lets the base class register; the pause hooks save and restore the
 * active state's speed.
 */
#include "game/framework/pause/PauseableAnimation.h"

#include "engine/core/GameObject.h"
#include "game/framework/utils/TarnwickExtensions.h"

void PauseableAnimation::OnStart() {
  // The target is known before registering: registering into a paused layer pauses at once.
  if (!_animation) _animation = gameObject().GetComponent<eng::Animation>();
  Pauseable::OnStart();
}

void PauseableAnimation::HandlePause() {
  if (!_animation) return;
  if (eng::AnimationState* state = TarnwickExtensions::GetActiveState(*_animation)) {
    // Without an active state this is skipped and the speed from the last successful pause, or 1
    // at first, stays for the resume.
    _speedBeforePause = state->speed();
    state->SetSpeed(0);
  }
}

void PauseableAnimation::HandleResume() {
  if (!_animation) return;
  if (eng::AnimationState* state = TarnwickExtensions::GetActiveState(*_animation))
    state->SetSpeed(_speedBeforePause);
}
