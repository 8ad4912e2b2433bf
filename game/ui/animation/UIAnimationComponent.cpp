/*
 * Connects a tween component to its state machine: Prepare subscribes, the events arrive in OnShow
 * and OnHide, and these pack their arguments into an AnimationInfo for the subclass's play method.
 * Prepare has to run before events can arrive, as GetShowHideAnimation only finds the state
 * machine and does not subscribe.
 */
#include "game/ui/animation/UIAnimationComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/animation/UIShowHideAnimation.h"

void UIAnimationComponent::Prepare(UIShowHideAnimation* animation) {
  // The flag is needed beside the pointer comparison because GetShowHideAnimation may already have
  // filled the handle without subscribing.
  if (_subscribed && _uiShowHideAnimation.Get() == animation) return;  // keeps its place in the order
  if (UIShowHideAnimation* old = _uiShowHideAnimation.Get()) {
    old->OnShow.Remove(this, &UIAnimationComponent::OnShow);
    old->OnHide.Remove(this, &UIAnimationComponent::OnHide);
  }
  _uiShowHideAnimation.Reset(animation);
  if (!animation) return;
  animation->OnShow.Add(this, &UIAnimationComponent::OnShow);
  animation->OnHide.Add(this, &UIAnimationComponent::OnHide);
  _subscribed = true;
}

void UIAnimationComponent::OnShow(bool instant, float addedDelay, AnimationTimingData* timingData,
                                  AnimationEasingData* easingData) {
  PlayShowAnimation(AnimationInfo(timingData, GetEasing(easingData, _customEasingData), timeRange,
                                  _flipRangeOnHide, instant, false, addedDelay));
}

void UIAnimationComponent::OnHide(bool instant, float addedDelay, AnimationTimingData* timingData,
                                  AnimationEasingData* easingData) {
  // Differs from OnShow in two arguments: the custom easing meant for hides, and true where OnShow
  // passes false.
  PlayHideAnimation(AnimationInfo(timingData, GetEasing(easingData, _customHideEasingData), timeRange,
                                  _flipRangeOnHide, instant, true, addedDelay));
}

AnimationEasingData* UIAnimationComponent::GetEasing(AnimationEasingData* easingData,
                                                     AnimationEasingData* customEasingData) {
  // Chosen per direction: with only _customEasingData set, a hide still uses the easing the state
  // machine passed.
  return customEasingData ? customEasingData : easingData;
}

UIShowHideAnimation* UIAnimationComponent::GetShowHideAnimation() {
  if (!_uiShowHideAnimation) _uiShowHideAnimation.Reset(GetComponent<UIShowHideAnimation>());
  return _uiShowHideAnimation.Get();
}

void UIAnimationComponent::OnDestroy() {
  // The handle is empty when the state machine was destroyed first, and there is then nothing to
  // unsubscribe from.
  if (UIShowHideAnimation* animation = _uiShowHideAnimation.Get()) {
    animation->OnShow.Remove(this, &UIAnimationComponent::OnShow);
    animation->OnHide.Remove(this, &UIAnimationComponent::OnHide);
  }
}

eng::Object& UIAnimationComponent::TransformKey(eng::GameObject& object) {
  if (eng::RectTransform* rect = object.GetComponent<eng::RectTransform>()) return *rect;
  return object;
}
