/*
 * Drives a HUD part through its animation controller. Show activates the object before starting
 * the motion, while Hide only starts it and leaves the rest to OnHidden, where OnCreate may
 * register SetAsInactive and DestroyAfterHide registers DestroyMe. Delayed calls return here
 * through ShowNow or HideNow with a delay of 0.
 */
#include "game/ui/hud/HUDSegment.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void HUDSegment::OnCreate() {
  if (_makeInactiveOnHide && _animationController)
    _animationController->OnHidden.Add(this, &HUDSegment::SetAsInactive);
}

void HUDSegment::OnDestroy() {
  if (UIAnimationController* controller = _animationController.Get()) {
    controller->OnHidden.Remove(this, &HUDSegment::SetAsInactive);
    controller->OnHidden.Remove(this, &HUDSegment::DestroyMe);
  }
}

void HUDSegment::Show(bool instant, float delay) {
  if (delay > 0) {
    Invoke("ShowNow", delay);
    return;
  }
  gameObject().SetActive(true);
  if (_animationController) _animationController->Show(instant);
}

void HUDSegment::Hide(bool instant, float delay) {
  if (delay > 0) {
    Invoke("HideNow", delay);
    return;
  }
  if (_animationController) _animationController->Hide(instant);
}

void HUDSegment::SetAsInactive() {
  gameObject().SetActive(false);
}

void HUDSegment::DestroyAfterHide() {
  // Without a controller no hidden report can come, so the object is destroyed at once.
  if (!_animationController) {
    DestroyMe();
    return;
  }
  _animationController->OnHidden.Remove(this, &HUDSegment::DestroyMe);
  _animationController->OnHidden.Add(this, &HUDSegment::DestroyMe);
}

void HUDSegment::DestroyMe() {
  if (_animationController) _animationController->OnHidden.Remove(this, &HUDSegment::DestroyMe);
  eng::Destroy(&gameObject());
}
