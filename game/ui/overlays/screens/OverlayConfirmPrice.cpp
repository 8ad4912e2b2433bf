/*
 * Fills the confirmation with one product and lets the purchase buttons end it. OnStart hooks
 * PurchaseDone of both buttons to a handler that calls the base Confirmed, so the purchase
 * animations and the single ending apply here too. OnDestroy unhooks them, and SetProduct supplies
 * the content.
 */
#include "game/ui/overlays/screens/OverlayConfirmPrice.h"

#include "engine/core/Engine.h"
#include "game/economy/Product.h"
#include "game/online/ButtonAnalytics.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"
#include "game/ui/buttons/purchase/BrumloPurchaseWithAdButton.h"

void OverlayConfirmPrice::Fields(eng::FieldVisitor& v) {
  v("_price", _price);
  v("_previewArea", _previewArea);
  v("purchaseButton", purchaseButton);
  v("purchaseWithAdButton", purchaseWithAdButton);
}

void OverlayConfirmPrice::OnStart() {
  OverlayConfirm::OnStart();
  if (purchaseButton) purchaseButton->PurchaseDone.Add(this, &OverlayConfirmPrice::OnPurchaseDone);
  if (purchaseWithAdButton) purchaseWithAdButton->PurchaseDone.Add(this, &OverlayConfirmPrice::OnPurchaseDone);
}

void OverlayConfirmPrice::OnDestroy() {
  OverlayConfirm::OnDestroy();
  if (purchaseButton) purchaseButton->PurchaseDone.Remove(this, &OverlayConfirmPrice::OnPurchaseDone);
  if (purchaseWithAdButton)
    purchaseWithAdButton->PurchaseDone.Remove(this, &OverlayConfirmPrice::OnPurchaseDone);
}

void OverlayConfirmPrice::Open() {
  OverlayConfirm::Open();
  EventTool::LogEvent("extra_lives_impression");
  VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "Ad", "extra_lives", "impression");
}

void OverlayConfirmPrice::SetProduct(Product* product, bool purchaseWithAd, const std::string& adPlacementId) {
  // A null product leaves the whole screen as it was, including whether the video button is
  // visible.
  if (!product) return;
  if (_price) _price->SetText(std::to_string(product->GetCostAmount()));
  if (eng::GameObject* preview = product->preview.Get(); preview && _previewArea) {
    eng::GameObject* shown = eng::Instantiate(*preview, &_previewArea->transform(), false);
    // The factor applies to the preview's own scale, so 1.5 becomes 3 and uneven proportions are
    // kept.
    shown->transform().SetLocalScale(shown->transform().localScale() * 2.0f);
  }
  if (BrumloPurchaseButton* button = purchaseButton.Get()) {
    button->SetProduct(product);
    // A product named "life" is tracked as "buy:life", so renaming a product also changes its
    // tracking id.
    if (auto* analytics = button->GetComponent<ButtonAnalytics>()) analytics->trackingId = "buy:" + product->name;
  }
  if (BrumloPurchaseWithAdButton* video = purchaseWithAdButton.Get()) {
    // Without the offer the button is hidden and keeps its previous product and placement.
    video->gameObject().SetActive(purchaseWithAd);
    if (purchaseWithAd) {
      video->SetProduct(product);
      video->placementId = adPlacementId;
    }
  }
}
