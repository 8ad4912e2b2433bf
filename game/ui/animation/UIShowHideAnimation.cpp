/*
 * Turns show and hide requests into events for the tween components and into a delayed completion
 * call. Show and Hide first drop the pending calls, then raise OnShow or OnHide, and either finish
 * at once or schedule ShowComplete or HideComplete by name for when the tweens should be done.
 * Completion therefore rests on the timing data, not on the tweens themselves. The flags _shown
 * and isAnimating are separate: the first follows the latest request, the second tells whether its
 * motion is still expected to run.
 */
#include "game/ui/animation/UIShowHideAnimation.h"

#include "engine/core/GameObject.h"
#include "game/ui/animation/UIAnimationComponent.h"
#include "game/ui/UISettings.h"

void UIShowHideAnimation::Methods(eng::MethodTable<UIShowHideAnimation>& m) {
  m.Add("SetActive", &UIShowHideAnimation::SetActive);
  // The casts pick the overloads without arguments, which pass true: a delayed completion raises
  // OnAnimationEnd, while the direct calls with false don't. The names must match the strings
  // given to Invoke and CancelInvoke.
  m.Add("ShowComplete", static_cast<void (UIShowHideAnimation::*)()>(&UIShowHideAnimation::ShowComplete));
  m.Add("HideComplete", static_cast<void (UIShowHideAnimation::*)()>(&UIShowHideAnimation::HideComplete));
}

namespace {
// Missing timing counts as zero, so completion then waits for the added delay alone.
float TimePlusDelay(const AnimationTimingData* timing) {
  return timing ? timing->GetTimePlusDelay() : 0.0f;
}
}  // namespace

void UIShowHideAnimation::OnCreate() {
  for (UIAnimationComponent* component : gameObject().GetComponents<UIAnimationComponent>())
    component->Prepare(this);
}

void UIShowHideAnimation::OnStart() {
  // Must come before the hide below, which may move the element away from its authored position.
  SetStartPositionToCurrentPosition();
  if (!startHidden) return;
  // Raises OnHide directly instead of calling Hide, which would also report OnHidden.
  PlayHideAnimation(true, 0);
  _shown = false;
  if (setInactiveOnHide) gameObject().SetActive(false);
}

void UIShowHideAnimation::CancelPending() {
  // A Hide that comes while a delayed Show is still waiting must also drop its activation, or the
  // object would be switched on again after the hide.
  CancelInvoke("SetActive");
  CancelInvoke("HideComplete");
  CancelInvoke("ShowComplete");
}

void UIShowHideAnimation::Show(bool instant, float addedDelay) {
  CancelPending();
  if (addedDelay <= 0)
    gameObject().SetActive(true);
  else
    Invoke("SetActive", addedDelay);
  if (_shown) {
    isAnimating = false;
    if (OnShown.hasSubscribers()) OnShown();
  } else {
    isAnimating = true;
    PlayShowAnimation(instant, addedDelay);
    if (instant) {
      isAnimating = false;
      if (OnShown.hasSubscribers()) OnShown();
    } else {
      float wait = TimePlusDelay(GetTimingData());
      OnAnimationStart();
      // With 0.5 s of timing and delay together and an added delay of 0.2 s, completion comes
      // after 0.7 s.
      Invoke("ShowComplete", wait + addedDelay);
    }
  }
  // Flipped at the request, so that a Hide during the motion plays in full instead of taking the
  // already-hidden branch.
  _shown = true;
}

void UIShowHideAnimation::Hide(bool instant, float addedDelay) {
  CancelPending();
  if (!_shown) {
    if (debug) eng::Debug::Log("it was hidden.");
    // Passes false because no OnAnimationStart was raised for this call, so there is no end to
    // report.
    HideComplete(false);
    return;
  }
  isAnimating = true;
  PlayHideAnimation(instant, addedDelay);
  if (instant) {
    HideComplete(false);
  } else {
    float wait = TimePlusDelay(GetHideTimingData());
    OnAnimationStart();
    Invoke("HideComplete", wait + addedDelay);
  }
  _shown = false;
}

eng::Routine UIShowHideAnimation::ShowAtEndOfFrame(bool instant, float addedDelay) {
  co_await eng::WaitEndOfFrame();
  Show(instant, addedDelay);
}

eng::Routine UIShowHideAnimation::HideAtEndOfFrame(bool instant, float addedDelay) {
  co_await eng::WaitEndOfFrame();
  Hide(instant, addedDelay);
}

void UIShowHideAnimation::ShowNextFrame(bool instant, float addedDelay) {
  // Activation comes first because a routine can only wait on an active object.
  gameObject().SetActive(true);
  if (isActiveAndEnabled())
    StartRoutine(ShowAtEndOfFrame(instant, addedDelay));
  else
    Show(instant, addedDelay);  // a parent is inactive: nothing can wait here
}

void UIShowHideAnimation::HideNextFrame(bool instant, float addedDelay) {
  if (isActiveAndEnabled())
    StartRoutine(HideAtEndOfFrame(instant, addedDelay));
  else
    Hide(instant, addedDelay);
}

void UIShowHideAnimation::SetOffset(eng::Vec2 offset) {
  // The old offset is taken out before the new one goes in, so offsets replace each other: start
  // 100 with offset 10, then SetOffset of 30, gives 120. Repeating the same offset changes
  // nothing.
  _startPosition = _startPosition - currentOffset + offset;
  if (!isAnimating)
    if (eng::RectTransform* rect = rectTransform())
      rect->SetAnchoredPosition(rect->anchoredPosition() - currentOffset + offset);
  currentOffset = offset;
}

void UIShowHideAnimation::SetStartPositionToCurrentPosition() {
  if (eng::RectTransform* rect = rectTransform()) _startPosition = rect->anchoredPosition();
}

AnimationTimingData* UIShowHideAnimation::GetHideTimingData() const {
  return UISettings::OrDefault(_hideTimingData, &UISettings::defaultHideTimingData);
}

AnimationEasingData* UIShowHideAnimation::GetHideEasingData() const {
  return UISettings::OrDefault(_hideEasingData, &UISettings::defaultHideEasingData);
}

void UIShowHideAnimation::SetHideEaseOnTween(eng::Tween& tween) const {
  // Without an easing record the tween keeps the ease it already has.
  if (AnimationEasingData* easing = GetHideEasingData()) easing->SetEaseOnTween(tween);
}

void UIShowHideAnimation::PlayShowAnimation(bool instant, float addedDelay) {
  if (OnShow.hasSubscribers()) OnShow(instant, addedDelay, GetTimingData(), GetEasingData());
}

void UIShowHideAnimation::PlayHideAnimation(bool instant, float addedDelay) {
  if (debug)
    eng::Debug::Log("Firing hide animation events for " + gameObject().name + " instant? " +
                    (instant ? "True" : "False"));
  if (OnHide.hasSubscribers()) OnHide(instant, addedDelay, GetHideTimingData(), GetHideEasingData());
}

void UIShowHideAnimation::ShowComplete(bool fireAnimationComplete) {
  // Cleared before the events, so subscribers that ask IsAnimating get false.
  isAnimating = false;
  if (OnShown.hasSubscribers()) OnShown();
  _shown = true;
  if (fireAnimationComplete) AnimationComplete();
}

void UIShowHideAnimation::HideComplete(bool fireAnimationComplete) {
  isAnimating = false;
  // Deactivation precedes OnHidden, so with setInactiveOnHide subscribers find the object already
  // switched off.
  if (setInactiveOnHide) gameObject().SetActive(false);
  if (OnHidden.hasSubscribers()) OnHidden();
  _shown = false;
  if (fireAnimationComplete) AnimationComplete();
}

void UIShowHideAnimation::SetActive() {
  gameObject().SetActive(true);
}
