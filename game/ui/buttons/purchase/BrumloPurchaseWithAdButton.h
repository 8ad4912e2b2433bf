#pragma once
// Buys its product for free after a completed rewarded video. It always affords; it is refused
// while a video it asked for is pending and while the game is blocked. A product whose cost is at
// least openOverlayIfPriceAbove (when that is not -1) opens the coins-for-video screen instead.
// With the placement "upgrade", the placement becomes "SkillUpgrade" + 1..3 after the event hub's
// upgrade product that the product is named after (kept for later clicks).
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/buttons/purchase/BrumloPurchaseButton.h"

class Overlay;

class BrumloPurchaseWithAdButton : public BrumloPurchaseButton {
  ENG_TYPE(BrumloPurchaseWithAdButton, BrumloPurchaseButton)

  std::string placementId = "default";
  bool _canClick = true;  // false while a video is pending
  int openOverlayIfPriceAbove = -1;
  eng::Ref<Overlay> coinsForAdOverlay;

  void Fields(eng::FieldVisitor& v);

  void OnDestroy() override;
  bool CanAfford() override { return true; }
  bool CanClick() override;
  void ClickAction() override;

 private:
  void OnAdCompleted();
  void OnAdEnded();
  void RemoveAdListeners();
};
