#pragma once
// The coin purchase button of an upgrade row: its coin icon is shown while the button is active
// and hidden while it is not; at the last step the row shows "MAX" instead of a price.
#include "game/ui/buttons/purchase/BrumloPurchaseButton.h"

class BrumloPurchaseButtonUpgrades : public BrumloPurchaseButton {
  ENG_TYPE(BrumloPurchaseButtonUpgrades, BrumloPurchaseButton)

  static constexpr const char* MAX_TEXT = "MAX";

  eng::Ref<eng::GameObject> _coin;
  void Fields(eng::FieldVisitor& v) { v("_coin", _coin); }

  // Refused while the game is blocked.
  bool CanClick() override;
  // "MAX" when a product is set.
  void UpdatePriceVisualMax();
  void WasActivated() override;
  void WasDeactivated() override;
};
