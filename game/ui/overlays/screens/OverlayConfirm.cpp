/*
 * Turns one press into one Confirm or Cancel event followed by a close. Confirmed gathers the
 * purchase animations and counts them, AnimationDone lowers the count, and the last one raises
 * Confirm. Both ways out share _ended, which Open resets.
 */
#include "game/ui/overlays/screens/OverlayConfirm.h"

#include "engine/core/GameObject.h"
#include "game/ui/animation/PurchaseAnimation.h"

void OverlayConfirm::Methods(eng::MethodTable<OverlayConfirm>& m) {
  m.Add("Confirmed", &OverlayConfirm::Confirmed);
  m.Add("Cancelled", &OverlayConfirm::Cancelled);
}

void OverlayConfirm::Open() {
  if (IsOpen()) return;
  OverlayAnimated::Open();
  _ended = false;
}

void OverlayConfirm::SetMessage(const std::string& text) {
  if (_textMessage) _textMessage->SetText(text);
}

void OverlayConfirm::Confirmed() {
  if (_ended) return;
  _ended = true;
  Unsubscribe();
  for (PurchaseAnimation* animation : gameObject().GetComponentsInChildren<PurchaseAnimation>())
    _confirmAnimations.emplace_back(animation);
  DisableAllButtonInteraction();
  _animationsDone = static_cast<int>(_confirmAnimations.size());
  if (_animationsDone == 0) {
    Confirm();
    OverlayAnimated::Close();
    return;
  }
  // The loop runs over a copy because the last AnimationDone clears _confirmAnimations, and that
  // can happen inside the loop when a clip cannot play.
  const std::vector<eng::Ref<PurchaseAnimation>> playing = _confirmAnimations;
  for (const eng::Ref<PurchaseAnimation>& animation : playing) {
    if (!animation || _animationsDone <= 0) break;
    animation->Done.Add(this, &OverlayConfirm::AnimationDone);
    // A clip that cannot play never reports: it counts as done.
    if (!animation->Play()) AnimationDone();
  }
}

void OverlayConfirm::AnimationDone() {
  // With three animations the count goes 3, 2, 1, 0 and just the third call gets past this line; a
  // late call at 0 is ignored.
  if (_animationsDone <= 0 || --_animationsDone > 0) return;
  Unsubscribe();
  Confirm();
  OverlayAnimated::Close();
}

void OverlayConfirm::Cancelled() {
  if (_ended) return;
  _ended = true;
  Cancel();
  OverlayAnimated::Close();
}

void OverlayConfirm::Unsubscribe() {
  for (const eng::Ref<PurchaseAnimation>& animation : _confirmAnimations)
    if (animation) animation->Done.Remove(this, &OverlayConfirm::AnimationDone);
  _confirmAnimations.clear();
}

void OverlayConfirm::OnDestroy() {
  OverlayAnimated::OnDestroy();
  Unsubscribe();
}
