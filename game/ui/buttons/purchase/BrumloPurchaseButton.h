#pragma once
// The game's coin purchase button: shows the price of its product and, when a click is refused,
// shakes its container from the position it had when the button was created (0.3 s, strength 10,
// vibrato 20, randomness 90, no fade-out), restarting a shake still running.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/buttons/purchase/PurchaseButton.h"

class BrumloPurchaseButton : public PurchaseButton {
  ENG_TYPE(BrumloPurchaseButton, PurchaseButton)

  eng::Ref<eng::Text> _text;                 // the price
  eng::Ref<eng::GameObject> _shakeContainer;  // optional
  eng::Vec3 _orinalShakePos{};

  void Fields(eng::FieldVisitor& v);

  // The button's wake-up, then the shake position is taken and the price shown.
  void OnCreate() override;
  void SetProduct(Product* product) override;
  void ClickDenied() override;
  // The price text, when a product and a text are set: the cost of the product's price in coins.
  virtual void UpdatePriceVisual();

 protected:
  // The coin text of the product's next price; empty without a product.
  std::string PriceText() const;
};
