/*
 * Carries a product from the button to a new confirmation screen. Its price is refreshed at start
 * and whenever SetProduct replaces the product.
 */
#include "game/ui/buttons/purchase/OpenPurchaseButton.h"

#include "game/economy/Product.h"
#include "game/ui/overlays/screens/OverlayConfirmPrice.h"
#include "game/ui/overlays/OverlayManager.h"

void OpenPurchaseButton::Fields(eng::FieldVisitor& v) {
  v("_text", _text);
  v("_overlayTemplate", _overlayTemplate);
  v("product", product);
  v("canPurchaseWithAd", canPurchaseWithAd);
  v("adPlacementId", adPlacementId);
}

void OpenPurchaseButton::OnStart() {
  UIButton::OnStart();
  // A product set through the fields has not passed SetProduct, so its price is first shown here.
  UpdatePriceVisual();
}

void OpenPurchaseButton::SetProduct(Product* value) {
  product = value;
  UpdatePriceVisual();
}

void OpenPurchaseButton::UpdatePriceVisual() {
  // Without a product the text keeps what it showed before.
  if (!product || !_text) return;
  _text->SetText(product->GetFormattedPrice());
}

void OpenPurchaseButton::ClickAction() {
  OverlayManager* manager = OverlayManager::script();
  if (!manager) return;
  auto* screen = dynamic_cast<OverlayConfirmPrice*>(manager->CreateInstance(_overlayTemplate.Get()));
  if (!screen) return;
  // The screen gets its product and video settings before it is added, so it is already filled in
  // when the manager takes it over.
  screen->SetProduct(product, canPurchaseWithAd, adPlacementId);
  manager->AddOverlay(screen);
}
