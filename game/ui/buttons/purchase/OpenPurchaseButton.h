#pragma once
// Opens the priced purchase confirmation for its product (with the video purchase when
// canPurchaseWithAd) and shows the product's price. It buys nothing itself.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/buttons/UIButton.h"

class OverlayConfirmPrice;
class Product;

class OpenPurchaseButton : public UIButton {
  ENG_TYPE(OpenPurchaseButton, UIButton)

  eng::Ref<eng::Text> _text;
  eng::Ref<OverlayConfirmPrice> _overlayTemplate;  // the confirmation screen template
  Product* product = nullptr;
  bool canPurchaseWithAd = false;
  std::string adPlacementId = "default";
  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void SetProduct(Product* product);
  void ClickAction() override;
  // The price text, when a product is set.
  void UpdatePriceVisual();
};
