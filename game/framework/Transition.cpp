/*
 * Gives covers their shared behaviour: the collider is looked up at creation, an automatic show
 * runs at start, and subclasses call the dispatch methods when their animation has ended.
 */
#include "game/framework/Transition.h"

#include "engine/core/GameObject.h"

void Transition::Fields(eng::FieldVisitor& v) {
  v("animationTime", animationTime);
  v("delayTimeAnimateShow", delayTimeAnimateShow);
  v("delayTimeAnimateHide", delayTimeAnimateHide);
  v("autoShow", autoShow);
}

void Transition::OnCreate() { clickCollider.Reset(gameObject().GetComponent<eng::BoxCollider2D>()); }

void Transition::OnStart() {
  // Show() is virtual, so a subclass's own animation starts here.
  if (autoShow) Show();
}

void Transition::DispatchOnShown() {
  if (onShown.hasSubscribers()) onShown.Invoke();
}

void Transition::DispatchOnHidden() {
  if (onHidden.hasSubscribers()) onHidden.Invoke();
}
