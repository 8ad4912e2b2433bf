#pragma once
// The show/hide state machine of a UI element. It owns no motion: it tells the tween components on
// its object (UIAnimationComponent) to play, through OnShow / OnHide with the timing and easing to
// use and an extra delay, and reports completion after the expected duration by a delayed call,
// deactivating the object after a hide when setInactiveOnHide.
//
// States: shown (initial) and hidden; the state flips when Show or Hide is called, the completion
// events follow. Show while shown and Hide while hidden complete at once, without motion. A call in
// the opposite direction during a transition cancels the pending completion (no OnShown/OnHidden and
// no OnAnimationEnd for it) and starts the other transition from wherever the tweens are.
// OnAnimationStart comes only with a tweened transition that starts from the other state.
//
// Delayed calls and tweens both run on scaled game time. Destroying the element does not stop the
// tweens its components started (they die with the objects they write to).
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/ui/animation/UIAnimation.h"

class UIShowHideAnimation : public UIAnimation {
  ENG_TYPE(UIShowHideAnimation, UIAnimation)

  // (instant, addedDelay, timing, easing): what a tween component needs to play.
  using AnimationEvent = eng::Event<bool, float, AnimationTimingData*, AnimationEasingData*>;

  AnimationEvent OnShow;  // raised only with subscribers
  AnimationEvent OnHide;
  eng::Event<> OnShown;
  eng::Event<> OnHidden;
  bool startHidden = false;
  bool setInactiveOnHide = true;
  eng::Vec2 currentOffset;  // the offset last applied by SetOffset
  bool debug = false;

  void Fields(eng::FieldVisitor& v) {
    v("_hideTimingData", _hideTimingData);
    v("_hideEasingData", _hideEasingData);
    v("startHidden", startHidden);
    v("setInactiveOnHide", setInactiveOnHide);
    v("debug", debug);
  }
  static void Methods(eng::MethodTable<UIShowHideAnimation>& m);

  // Wake-up: prepares the tween components on this object (not its children), in component order;
  // they play in that order. Components added later are not prepared.
  void OnCreate() override;
  // Records the anchored position as the start position. With startHidden: plays the hide
  // instantly and is hidden (inactive with setInactiveOnHide), without raising OnHidden.
  void OnStart() override;

  // Activates the object (after addedDelay seconds when positive) and plays the show unless shown;
  // OnShown follows after addedDelay + the show timing's time and delay (at once when instant).
  void Show(bool instant, float addedDelay);
  // Plays the hide; on completion deactivates (setInactiveOnHide) and raises OnHidden. An element
  // already hidden completes at once (deactivated and reported again).
  void Hide(bool instant, float addedDelay);
  // Activates the object now and runs Show at the end of this frame.
  void ShowNextFrame(bool instant, float addedDelay);
  // Runs Hide at the end of this frame; at once when the object is inactive (no routine can wait
  // there).
  void HideNextFrame(bool instant, float addedDelay);
  bool IsShown() const { return _shown; }
  bool IsAnimating() const { return isAnimating; }

  // Moves the start position by the change of offset, and the element with it unless it is
  // animating; then remembers the offset.
  virtual void SetOffset(eng::Vec2 offset);
  eng::Vec2 GetStartPosition() const { return _startPosition; }
  void SetStartPositionToCurrentPosition();

  // _hideTimingData / _hideEasingData, or the UI settings' default hide records.
  AnimationTimingData* GetHideTimingData() const;
  AnimationEasingData* GetHideEasingData() const;
  void SetHideTimingData(AnimationTimingData* timing) { _hideTimingData = timing; }
  void SetHideEasingData(AnimationEasingData* easing) { _hideEasingData = easing; }
  void SetHideEaseOnTween(eng::Tween& tween) const;

  // Raise OnShow / OnHide with the show (hide) timing and easing.
  void PlayShowAnimation(bool instant, float addedDelay);
  void PlayHideAnimation(bool instant, float addedDelay);
  void ShowComplete(bool fireAnimationComplete);
  void HideComplete(bool fireAnimationComplete);
  void ShowComplete() { ShowComplete(true); }
  void HideComplete() { HideComplete(true); }
  void SetActive();
  void AnimationComplete() { OnAnimationEnd(); }

 private:
  void CancelPending();
  eng::Routine ShowAtEndOfFrame(bool instant, float addedDelay);
  eng::Routine HideAtEndOfFrame(bool instant, float addedDelay);
  AnimationTimingData* _hideTimingData = nullptr;
  AnimationEasingData* _hideEasingData = nullptr;
  eng::Vec2 _startPosition;
  bool _shown = true;
};
