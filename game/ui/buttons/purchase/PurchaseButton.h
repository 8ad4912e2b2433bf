#pragma once
// A button that buys its product with the product's currency. It is clickable only while the
// purchase rule says the player can afford the product. A click buys; only a purchase the rule
// completed raises PurchaseDone: a refused one (not affordable, a single purchase already owned)
// spends, grants and raises nothing.
//
// Upgrade impressions: when the button is disabled more than a second after it was enabled, a
// product named after one of the event hub's upgrade products sends that upgrade's impression
// ("SkillUpgrade" + 1..3 + "_impression"; the third only from level 4 of the event hub).
#include <string>

#include "engine/core/Event.h"
#include "game/ui/buttons/UIButton.h"

class Product;

class PurchaseButton : public UIButton {
  ENG_TYPE(PurchaseButton, UIButton)

  Product* _product = nullptr;
  std::string product_name;  // the product asset's name, set with the product
  float old_time = 0;        // engine time of the last enable
  float now_time = 0;        // engine time of the last disable
  // Raised after every completed purchase.
  eng::Event<> PurchaseDone;

  void Fields(eng::FieldVisitor& v);

  void OnEnable() override;
  void OnDisable() override;

  virtual void SetProduct(Product* product);
  // The product's rule can afford it; false without a product.
  virtual bool CanAfford();
  bool CanClick() override { return UIButton::CanClick() && CanAfford(); }
  void ClickAction() override { MakePurchase(false); }

  Product* GetProduct() const { return _product; }
  // Buys the product (free with giveForFree). Only when the purchase completed: PurchaseDone.
  // Answers whether it completed.
  bool MakePurchase(bool giveForFree);
};
