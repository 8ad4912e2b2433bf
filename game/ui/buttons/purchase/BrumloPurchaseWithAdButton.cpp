/*
 * Puts a rewarded video between the click and the purchase. A click closes the button through
 * _canClick, subscribes to the ad's three outcomes and shows it; whichever outcome arrives
 * unsubscribes and reopens the button, and completion alone goes on to buy.
 */
#include "game/ui/buttons/purchase/BrumloPurchaseWithAdButton.h"

#include "game/economy/Product.h"
#include "game/framework/GameBlockingLogic.h"
#include "game/online/ads/AdData.h"
#include "game/online/ads/Ads.h"
#include "game/publisher/BrumloEvent.h"
#include "game/publisher/LogTool.h"
#include "game/ui/overlays/OverlayManager.h"

void BrumloPurchaseWithAdButton::Fields(eng::FieldVisitor& v) {
  v("placementId", placementId);
  v("openOverlayIfPriceAbove", openOverlayIfPriceAbove);
  v("coinsForAdOverlay", coinsForAdOverlay);
}

void BrumloPurchaseWithAdButton::OnDestroy() {
  BrumloPurchaseButton::OnDestroy();
  // A video can outlast the button, and its outcome must not call into a destroyed object.
  RemoveAdListeners();
}

bool BrumloPurchaseWithAdButton::CanClick() {
  // Starts from UIButton's rule and leaves out the affordability test, as the video replaces the
  // price.
  return UIButton::CanClick() && _canClick && !GameBlockingLogic::IsGameBlocked();
}

void BrumloPurchaseWithAdButton::ClickAction() {
  // With a limit of 500, a cost of 500 opens the overlay and 499 goes on to the video.
  if (openOverlayIfPriceAbove != -1 && _product && _product->GetCostAmount() >= openOverlayIfPriceAbove) {
    if (OverlayManager* manager = OverlayManager::script())
      if (Overlay* overlay = manager->GetCached(coinsForAdOverlay.Get())) manager->AddOverlay(overlay);
    return;
  }
  _canClick = false;
  LogTool::Log("[BrumloPurchaseWithAdButton]ClickAction() " + placementId, __FILE__, "ClickAction");
  // The index counts from 0, so a match on the second name gives "SkillUpgrade2".
  if (placementId == "upgrade" && !product_name.empty())
    if (BrumloEvent* hub = BrumloEvent::Instance())
      for (size_t i = 0; i < hub->productUpGradeName.size(); ++i)
        if (product_name.find(hub->productUpGradeName[i]) != std::string::npos)
          placementId = "SkillUpgrade" + std::to_string(i + 1);
  AdData* ad = Ads::Rewarded();
  if (!ad) {
    _canClick = true;
    return;
  }
  // Subscribed before Show, so an outcome raised during that call is heard too.
  ad->Skipped.Add(this, &BrumloPurchaseWithAdButton::OnAdEnded);
  ad->Failed.Add(this, &BrumloPurchaseWithAdButton::OnAdEnded);
  ad->Completed.Add(this, &BrumloPurchaseWithAdButton::OnAdCompleted);
  ad->Show(placementId);
}

void BrumloPurchaseWithAdButton::OnAdCompleted() {
  // Done before buying: a listener left on the ad would buy again when a later video completes,
  // and handlers of the purchase find the button open.
  RemoveAdListeners();
  MakePurchase(true);
}

void BrumloPurchaseWithAdButton::OnAdEnded() {
  RemoveAdListeners();
}

void BrumloPurchaseWithAdButton::RemoveAdListeners() {
  if (Ads::HasInstance())
    if (AdData* ad = Ads::Rewarded()) {
      ad->Skipped.Remove(this, &BrumloPurchaseWithAdButton::OnAdEnded);
      ad->Failed.Remove(this, &BrumloPurchaseWithAdButton::OnAdEnded);
      ad->Completed.Remove(this, &BrumloPurchaseWithAdButton::OnAdCompleted);
    }
  // Outside the checks, so the button reopens even when the ads are gone.
  _canClick = true;
}
