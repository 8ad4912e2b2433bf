#pragma once
// A part of the HUD that shows and hides through its show/hide controller. With a positive delay the
// motion starts that many seconds later, tweened; with `_makeInactiveOnHide` the object is
// deactivated every time the controller reports hidden.
#include "engine/core/Component.h"
#include "game/ui/animation/UIAnimationController.h"

class HUDSegment : public eng::Component {
  ENG_TYPE(HUDSegment, eng::Component)

  bool _makeInactiveOnHide = false;
  eng::Ref<UIAnimationController> _animationController;

  void Fields(eng::FieldVisitor& v) {
    v("_makeInactiveOnHide", _makeInactiveOnHide);
    v("_animationController", _animationController);
  }
  static void Methods(eng::MethodTable<HUDSegment>& m) {
    m.Add("ShowNow", &HUDSegment::ShowNow);
    m.Add("HideNow", &HUDSegment::HideNow);
  }

  void OnCreate() override;
  void OnDestroy() override;
  // delay > 0: ShowNow after `delay` seconds; otherwise activates the object and shows the controller.
  virtual void Show(bool instant = false, float delay = 0);
  // delay > 0: HideNow after `delay` seconds; otherwise hides the controller.
  virtual void Hide(bool instant = false, float delay = 0);
  void ShowNow() { Show(false, 0); }
  void HideNow() { Hide(false, 0); }
  UIAnimationController* GetAnimationController() const { return _animationController.Get(); }
  void SetAsInactive();
  // Destroys the object once the controller next reports hidden.
  void DestroyAfterHide();
  void DestroyMe();
};
