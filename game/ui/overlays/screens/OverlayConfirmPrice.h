#pragma once
// The purchase confirmation with a price: the product's cost, its preview (scaled by 2), a coin
// purchase button and, when offered, a purchase-with-video button. A completed purchase through
// either button confirms the screen.
#include <string>

#include "engine/core/GameObject.h"
#include "game/ui/overlays/screens/OverlayConfirm.h"

class BrumloPurchaseButton;
class BrumloPurchaseWithAdButton;
class Product;

class OverlayConfirmPrice : public OverlayConfirm {
  ENG_TYPE(OverlayConfirmPrice, OverlayConfirm)

  eng::Ref<eng::Text> _price;
  eng::Ref<eng::GameObject> _previewArea;
  eng::Ref<BrumloPurchaseButton> purchaseButton;
  eng::Ref<BrumloPurchaseWithAdButton> purchaseWithAdButton;
  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  // The base Open, then the impression events "extra_lives_impression".
  void Open() override;
  void SetProduct(Product* product, bool purchaseWithAd, const std::string& adPlacementId);

 private:
  void OnPurchaseDone() { Confirmed(); }
};
