#pragma once
// The show/hide state machine of a UI element. It tells the motion components on its object to play
// (OnShow / OnHide with the timing to use and an extra delay) and reports completion after the
// expected duration by a delayed call, deactivating the object after a hide when setInactiveOnHide.
//
// States: shown (initial) and hidden; the state flips when Show or Hide is called, the completion
// events follow. Show while shown and Hide while hidden complete at once. A call in the opposite
// direction during a transition cancels the pending completion (no OnAnimationEnd for it).
#include "engine/core/Event.h"
#include "game/ui/UIAnimation.h"

class UIShowHideAnimation : public UIAnimation {
  ENG_TYPE(UIShowHideAnimation, UIAnimation)

  // (instant, addedDelay, timing): raised only with subscribers.
  eng::Event<bool, float, AnimationTimingData*> OnShow;
  eng::Event<bool, float, AnimationTimingData*> OnHide;
  eng::Event<> OnShown;
  eng::Event<> OnHidden;
  bool startHidden = false;
  bool setInactiveOnHide = true;
  bool debug = false;

  void Fields(eng::FieldVisitor& v) {
    v("_hideTimingData", _hideTimingData);
    v("startHidden", startHidden);
    v("setInactiveOnHide", setInactiveOnHide);
    v("debug", debug);
  }
  static void Methods(eng::MethodTable<UIShowHideAnimation>& m);

  // With startHidden: plays the hide instantly and is hidden (inactive with setInactiveOnHide),
  // without raising OnHidden.
  void OnStart() override;

  // Activates the object (after addedDelay seconds when positive) and plays the show unless shown.
  void Show(bool instant, float addedDelay);
  // Plays the hide; on completion deactivates (setInactiveOnHide) and raises OnHidden. An element
  // already hidden completes at once.
  void Hide(bool instant, float addedDelay);
  bool IsShown() const { return _shown; }
  bool IsAnimating() const { return isAnimating; }

  // _hideTimingData, or the UI settings' default hide timing.
  AnimationTimingData* GetHideTimingData() const;
  void SetHideTimingData(AnimationTimingData* timing) { _hideTimingData = timing; }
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
  AnimationTimingData* _hideTimingData = nullptr;
  bool _shown = true;
};
