#pragma once
// The purchase confirmation: Confirmed disables the screen's buttons and plays every active
// purchase animation under it; when all have ended it raises Confirm and closes. A screen without
// any active purchase animation confirms at once. Cancelled raises Cancel and closes. Each ends the
// screen once: a second Confirmed or Cancelled, or one after the other, does nothing.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "game/ui/overlays/OverlayAnimated.h"

class PurchaseAnimation;

class OverlayConfirm : public OverlayAnimated {
  ENG_TYPE(OverlayConfirm, OverlayAnimated)

  eng::Event<> Confirm;
  eng::Event<> Cancel;
  eng::Ref<eng::Text> _textMessage;

  void Fields(eng::FieldVisitor& v) { v("_textMessage", _textMessage); }
  static void Methods(eng::MethodTable<OverlayConfirm>& m);

  void Open() override;
  void OnDestroy() override;

  void SetMessage(const std::string& text);
  void Confirmed();
  void Cancelled();

 private:
  void AnimationDone();
  void Unsubscribe();
  std::vector<eng::Ref<PurchaseAnimation>> _confirmAnimations;
  int _animationsDone = 0;
  bool _ended = false;
};
