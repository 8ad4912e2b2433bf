/*
 * Follows the start and completion events of the registered animations to keep one running count
 * per animation type, and drops those subscriptions when destroyed.
 */
#include "game/ui/overlays/OverlayAnimationHandler.h"

void OverlayAnimationHandler::AddAnimation(OverlayAnimation* animation) {
  if (!eng::IsAlive(animation)) return;
  _animations.emplace_back(animation);
  animation->OnAnimationStarted.Add(this, &OverlayAnimationHandler::AnimationStart);
  animation->OnAnimationComplete.Add(this, &OverlayAnimationHandler::AnimationComplete);
}

void OverlayAnimationHandler::AnimationStart(OverlayAnimation* animation) {
  int& counter = animation->animationType == OverlayAnimation::AnimationType::CLOSE ? _currentCloseAnimations
                                                                                    : _currentOpenAnimations;
  ++counter;
}

void OverlayAnimationHandler::AnimationComplete(OverlayAnimation* animation) {
  int& counter = animation->animationType == OverlayAnimation::AnimationType::CLOSE ? _currentCloseAnimations
                                                                                    : _currentOpenAnimations;
  --counter;
  // Both counters are tested whichever one changed. With two open animations running and no close
  // one, the first completion takes the open counter from 2 to 1 and raises only
  // OnCloseAnimationsDone; the second takes it to 0 and raises both.
  if (_currentCloseAnimations == 0) OnCloseAnimationsDone();
  if (_currentOpenAnimations == 0) OnOpenAnimationsDone();
}

void OverlayAnimationHandler::OnDestroy() {
  for (const eng::Ref<OverlayAnimation>& animation : _animations) {
    if (!animation) continue;
    animation->OnAnimationStarted.Remove(this, &OverlayAnimationHandler::AnimationStart);
    animation->OnAnimationComplete.Remove(this, &OverlayAnimationHandler::AnimationComplete);
  }
  _animations.clear();
}
