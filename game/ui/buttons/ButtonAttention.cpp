/*
 * Runs a repeating cue in one routine, governed by two flags: _lookingForAttention says the cue is
 * wanted, _routineRunning that the loop is alive. Button hooks and the element's events set or
 * clear the wish, and StartAnimation starts the loop only when it is wanted, not yet running and
 * the element is shown.
 */
#include "game/ui/buttons/ButtonAttention.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/ui/buttons/ButtonBase.h"
#include "game/ui/animation/UIShowHideAnimation.h"
#include "game/ui/overlays/OverlayManager.h"

void ButtonAttention::OnStart() {
  // Presses arrive through the add-on's own OnPressed hook (subscribed when the button prepared it).
  _showHideAnimation.Reset(GetComponent<UIShowHideAnimation>());
  if (UIShowHideAnimation* element = _showHideAnimation.Get()) {
    element->OnAnimationStart.Add(this, &ButtonAttention::AnimationControllerStop);
    element->OnAnimationEnd.Add(this, &ButtonAttention::AnimationControllerStart);
    element->OnHidden.Add(this, &ButtonAttention::StopLookingForAttention);
  }
  // If clicks are not allowed yet this does nothing; a later activation or the end of a motion
  // tries again.
  StartLookingForAttention();
}

void ButtonAttention::OnDestroy() {
  eng::Tweens::KillTarget(gameObject(), true);
  if (UIShowHideAnimation* element = _showHideAnimation.Get()) {
    element->OnAnimationStart.Remove(this);
    element->OnAnimationEnd.Remove(this);
    element->OnHidden.Remove(this);
  }
  ButtonComponent::OnDestroy();
}

void ButtonAttention::StartLookingForAttention() {
  ButtonBase* button = GetButtonBase();
  if (_lookingForAttention || !button || !button->DoesAllowClicks()) return;
  StopAnimation();
  // Must be set before StartAnimation, which returns at once without it.
  _lookingForAttention = true;
  StartAnimation();
}

void ButtonAttention::StopLooking() {
  StopAnimation();
  _lookingForAttention = false;
}

void ButtonAttention::StartAnimation() {
  if (!_lookingForAttention || _routineRunning) return;
  // The wish stays set here, so a later enable can still start the loop.
  if (_showHideAnimation && !_showHideAnimation->IsShown()) return;
  // Keeps a second call, such as from OnEnable, from starting a parallel loop.
  _routineRunning = true;
  StartRoutine(AttentionRoutine());
}

void ButtonAttention::StopAnimation() {
  StopAllRoutines();
  _routineRunning = false;
}

eng::Routine ButtonAttention::AttentionRoutine() {
  while (_lookingForAttention) {
    // Checked anew on each round, so cues resume at the next beat after the overlays close.
    bool overlayOpen = pauseAttentionSeekingWhenOverlaysAreVisible && OverlayManager::HasInstance() &&
                       OverlayManager::script()->GetNumberOfVisibleOverlays() > 0;
    if (!overlayOpen) AttentionAnimation();
    // With the default values a round lasts 0.8 + 0.4 = 1.2 s.
    co_await eng::WaitSeconds(time + delay);
  }
  _routineRunning = false;
}
