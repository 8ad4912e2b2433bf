/*
 * Handles the two ways out of a confirmation screen: confirming counts down the purchase
 * animations before it raises Confirm, cancelling raises Cancel straight away, and both end in the
 * animated close.
 */
#include "game/ui/overlays/OverlayConfirm.h"

#include "game/ui/animation/PurchaseAnimation.h"

void OverlayConfirm::OnDestroy() {
  OverlayAnimated::OnDestroy();
  Unsubscribe();
}

void OverlayConfirm::SetMessage(const std::string& text) {
  if (_textMessage) _textMessage->SetText(text);
}

void OverlayConfirm::Confirmed() {
  Unsubscribe();
  for (PurchaseAnimation* animation : gameObject().GetComponentsInChildren<PurchaseAnimation>())
    _confirmAnimations.emplace_back(animation);
  DisableAllButtonInteraction();
  _animationsDone = static_cast<int>(_confirmAnimations.size());
  if (_animationsDone == 0) {
    // With nothing to wait for, the counter goes from 0 to -1, which also passes the test in
    // AnimationDone, so Confirm is raised at once.
    AnimationDone();
    return;
  }
  // Copied: a clip that ends at once runs AnimationDone, which may close and clear the list.
  const std::vector<eng::Ref<PurchaseAnimation>> playing = _confirmAnimations;
  for (const auto& animation : playing)
    if (PurchaseAnimation* a = animation.Get()) {
      a->Done.Add(this, &OverlayConfirm::AnimationDone);
      // An animation that does not play is counted as finished here, otherwise the countdown would
      // never reach 0.
      if (!a->Play()) AnimationDone();
    }
}

void OverlayConfirm::AnimationDone() {
  if (--_animationsDone > 0) return;
  Unsubscribe();
  Confirm.Invoke();
  OverlayAnimated::Close();
}

void OverlayConfirm::Cancelled() {
  Cancel.Invoke();
  OverlayAnimated::Close();
}

void OverlayConfirm::Unsubscribe() {
  for (const auto& animation : _confirmAnimations)
    if (PurchaseAnimation* a = animation.Get()) a->Done.Remove(this, &OverlayConfirm::AnimationDone);
  _confirmAnimations.clear();
}
