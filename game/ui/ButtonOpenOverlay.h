#pragma once
// Opens a pop-up screen from its template. Refuses clicks while the scene's game-blocking flag is
// set. The screen it opened last is remembered: while that copy is still open (alive and active), a
// click logs "Overlay already open" and opens nothing. The overlays "OverlayHighscore" and
// "OverlayShop" also send their publisher click events.
//
// There is no overlay manager yet: a click instantiates the template at the scene root (with
// `_usedCache`, the copy opened before is shown again instead of making a new one).
#include "engine/core/GameObject.h"
#include "game/ui/UIButton.h"

class ButtonOpenOverlay : public UIButton {
  ENG_TYPE(ButtonOpenOverlay, UIButton)

  eng::GameObject* _target = nullptr;  // the overlay's template
  bool _usedCache = false;

  void Fields(eng::FieldVisitor& v) {
    ButtonBase::Fields(v);
    v("_target", _target);
    v("_usedCache", _usedCache);
  }

  bool CanClick() override;
  void ClickAction() override;
  // The copy opened last, or nullptr.
  eng::GameObject* OpenedOverlay() const { return _opened.Get(); }

 private:
  eng::Ref<eng::GameObject> _opened;
};
