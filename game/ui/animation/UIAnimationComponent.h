#pragma once
// Base of the tween components that make the motion of a shown or hidden UI element. Each animates
// one property between a "shown" and a "hidden" value when the element's state machine
// (UIShowHideAnimation on the same object) raises OnShow or OnHide, inside its own window
// `timeRange` of the element's animation time (see AnimationInfo); the window is mirrored for hides
// when _flipRangeOnHide, so components staggered by windows hide in reverse order.
//
// The components are passive: they act only when their state machine raises, in the order in which
// they were prepared (component order on the object). Every play: instant sets the end value at
// once; otherwise one tween runs from the property's current value to the end value for
// GetAnimationTime(), with GetDelay() and the easing (the custom record when set, else the one the
// state machine passed).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"
#include "game/ui/animation/AnimationEasingData.h"
#include "game/ui/animation/AnimationInfo.h"
#include "game/ui/animation/AnimationTimingData.h"

class UIShowHideAnimation;

class UIAnimationComponent : public eng::Component {
  ENG_TYPE(UIAnimationComponent, eng::Component)

  eng::Vec2 timeRange{0, 1};

  void Fields(eng::FieldVisitor& v) {
    v("timeRange", timeRange);
    v("_flipRangeOnHide", _flipRangeOnHide);
    v("_customEasingData", _customEasingData);
    v("_customHideEasingData", _customHideEasingData);
  }

  // Called by the state machine when it wakes up: remembers it and subscribes OnShow and OnHide to
  // its events of the same names (once, however often it is called: a second call for the same
  // state machine changes nothing).
  virtual void Prepare(UIShowHideAnimation* animation);
  virtual void PlayShowAnimation(const AnimationInfo& animationInfo) = 0;
  virtual void PlayHideAnimation(const AnimationInfo& animationInfo) = 0;

  void OnShow(bool instant, float addedDelay, AnimationTimingData* timingData,
              AnimationEasingData* easingData);
  void OnHide(bool instant, float addedDelay, AnimationTimingData* timingData,
              AnimationEasingData* easingData);
  // The custom record when set, else the other.
  static AnimationEasingData* GetEasing(AnimationEasingData* easingData,
                                        AnimationEasingData* customEasingData);
  // The state machine: the prepared one, else the one on this object (found on first use).
  UIShowHideAnimation* GetShowHideAnimation();

  void OnDestroy() override;

 protected:
  // The common play of a property: instant sets `end`; otherwise a tween from the current value,
  // bound to `target` (what the tween writes to), set up from `info`. Returns the tween (inert when
  // instant).
  template <class V>
  eng::Tween PlayProperty(const AnimationInfo& info, std::function<V()> get, std::function<void(V)> set,
                          V end, eng::Object* target) {
    if (info.IsInstant()) {
      set(end);
      return {};
    }
    eng::Tween tween = eng::Tweens::To(std::move(get), std::move(set), end, info.GetAnimationTime());
    tween.SetTarget(target);
    info.SetupTween(tween, false);
    return tween;
  }
  // What stands for the transform of `object` when tweens are killed by transform: its rectangle
  // when it has one, else the object.
  static eng::Object& TransformKey(eng::GameObject& object);

  eng::Ref<UIShowHideAnimation> _uiShowHideAnimation;
  bool _flipRangeOnHide = true;
  AnimationEasingData* _customEasingData = nullptr;
  AnimationEasingData* _customHideEasingData = nullptr;

 private:
  bool _subscribed = false;  // to _uiShowHideAnimation's events
};
