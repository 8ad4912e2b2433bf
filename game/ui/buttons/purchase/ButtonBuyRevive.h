#pragma once
// The revive screen's pay-with-coins button: shows the revive's price and buys the revive when
// tapped.
#include "engine/ui/Text.h"
#include "game/ui/buttons/UIButton.h"

class OverlayRevive;

class ButtonBuyRevive : public UIButton {
  ENG_TYPE(ButtonBuyRevive, UIButton)

  eng::Ref<eng::Text> _priceText;
  eng::Ref<OverlayRevive> _reviveOverlay;
  void Fields(eng::FieldVisitor& v) {
    v("_priceText", _priceText);
    v("_reviveOverlay", _reviveOverlay);
  }

  void ClickAction() override;
  // The price as plain coin text.
  void SetBuyRevivePrice(int amount);
};
