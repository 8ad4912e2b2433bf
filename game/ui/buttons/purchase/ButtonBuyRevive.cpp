/*
 * Leaves the buying to the revive overlay and formats the amount it is given; without the overlay
 * or the text, the respective call does nothing.
 */
#include "game/ui/buttons/purchase/ButtonBuyRevive.h"

#include "game/framework/utils/StringUtils.h"
#include "game/ui/overlays/run/OverlayRevive.h"

void ButtonBuyRevive::ClickAction() {
  if (OverlayRevive* overlay = _reviveOverlay.Get()) overlay->BuyReviveForGold();
}

void ButtonBuyRevive::SetBuyRevivePrice(int amount) {
  if (eng::Text* text = _priceText.Get()) text->SetText(Tarnwick::Utils::StringUtils::FormatAsCoins(static_cast<float>(amount)));
}
