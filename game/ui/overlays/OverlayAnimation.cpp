/*
 * Turns an overlay's opening or closing event into a sound and a motion, and reports start and
 * completion through events.
 */
#include "game/ui/overlays/OverlayAnimation.h"

#include "engine/core/GameObject.h"
#include "game/ui/overlays/OverlayAnimationHandler.h"

void OverlayAnimation::OnCreate() {
  OverlayEventSubscriber::OnCreate();
  if (!overlay) return;
  _overlayAnimationHandler = overlay->GetComponent<OverlayAnimationHandler>();
  if (_overlayAnimationHandler) _overlayAnimationHandler->AddAnimation(this);
}

void OverlayAnimation::Open(Overlay*) {
  if (animationType == AnimationType::OPEN) Play();
}

void OverlayAnimation::Close(Overlay*) {
  if (animationType == AnimationType::CLOSE) Play();
}

void OverlayAnimation::Play() {
  // Announced before the motion runs, so one that completes at once already has its start counted
  // by the handler.
  AnimationStarted();
  PlayAnimation();
}

void OverlayAnimation::AnimationStarted() {
  if (_sound) _sound->Play();
  OnAnimationStarted(this);
}

void OverlayAnimation::AnimationComplete() {
  OnAnimationComplete(this);
}
