#pragma once
// Opens a pop-up screen from its template through the overlay manager. Refuses clicks while the
// scene's game-blocking flag is set. While the manager shows an overlay of the same template, a
// click logs "Overlay already open" and opens nothing. With `_usedCache` the manager's reusable
// instance is opened, otherwise a fresh one (destroyed when it closes). The overlays
// "OverlayHighscore" and "OverlayShop" also send their publisher click events, on every click; the
// ranking screen "OverlayHighscore" first starts the anonymous backend sign-in (when the backend
// manager exists), so that the list can load the player's own entry.
#include "engine/core/Ref.h"
#include "game/ui/buttons/UIButton.h"

class Overlay;

class ButtonOpenOverlay : public UIButton {
  ENG_TYPE(ButtonOpenOverlay, UIButton)

  eng::Ref<Overlay> _target;  // the overlay's template
  bool _usedCache = false;

  void Fields(eng::FieldVisitor& v);

  bool CanClick() override;
  void ClickAction() override;
};
