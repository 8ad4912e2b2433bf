#pragma once
// A confirmation screen. Confirmed() plays every active purchase animation under the screen with
// its buttons disabled, and once all have finished raises Confirm and closes; Cancelled() raises
// Cancel and closes.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/overlays/OverlayAnimated.h"

class PurchaseAnimation;

class OverlayConfirm : public OverlayAnimated {
  ENG_TYPE(OverlayConfirm, OverlayAnimated)

  eng::Event<> Confirm;
  eng::Event<> Cancel;
  eng::Ref<eng::Text> _textMessage;
  void Fields(eng::FieldVisitor& v) { v("_textMessage", _textMessage); }
  static void Methods(eng::MethodTable<OverlayConfirm>& m) {
    m.Add("Confirmed", &OverlayConfirm::Confirmed);
    m.Add("Cancelled", &OverlayConfirm::Cancelled);
  }

  void OnDestroy() override;
  void SetMessage(const std::string& text);
  void Confirmed();
  void Cancelled();

 private:
  void AnimationDone();
  void Unsubscribe();
  int _animationsDone = 0;
  std::vector<eng::Ref<PurchaseAnimation>> _confirmAnimations;
};
