#include "game/ui/buttons/purchase/BrumloPurchaseButtonUpgrades.h"

#include "game/framework/GameBlockingLogic.h"

bool BrumloPurchaseButtonUpgrades::CanClick() {
  return BrumloPurchaseButton::CanClick() && !GameBlockingLogic::IsGameBlocked();
}

void BrumloPurchaseButtonUpgrades::UpdatePriceVisualMax() {
  // Also without a product: after a finite upgrade's last step there is nothing left to sell.
  if (_text) _text->SetText(MAX_TEXT);
}

void BrumloPurchaseButtonUpgrades::WasActivated() {
  BrumloPurchaseButton::WasActivated();
  if (eng::GameObject* coin = _coin.Get()) coin->SetActive(true);
}

void BrumloPurchaseButtonUpgrades::WasDeactivated() {
  BrumloPurchaseButton::WasDeactivated();
  if (eng::GameObject* coin = _coin.Get()) coin->SetActive(false);
}
