/*
 * Refreshes the price at creation and on a product change, and answers a refused click with a
 * shake around a stored rest position.
 */
#include "game/ui/buttons/purchase/BrumloPurchaseButton.h"

#include "engine/tween/Tweens.h"
#include "game/economy/Product.h"

void BrumloPurchaseButton::Fields(eng::FieldVisitor& v) {
  v("_text", _text);
  v("_shakeContainer", _shakeContainer);
}

void BrumloPurchaseButton::OnCreate() {
  PurchaseButton::OnCreate();
  if (eng::GameObject* container = _shakeContainer.Get())
    _orinalShakePos = container->transform().localPosition();
  UpdatePriceVisual();
}

void BrumloPurchaseButton::SetProduct(Product* product) {
  // The base stores the product first, since the price text is read from _product.
  PurchaseButton::SetProduct(product);
  UpdatePriceVisual();
}

void BrumloPurchaseButton::ClickDenied() {
  PurchaseButton::ClickDenied();
  eng::GameObject* container = _shakeContainer.Get();
  if (!container) return;
  eng::Tweens::KillTarget(*container);
  // A killed shake can leave the container off centre; without this step repeated refusals would
  // start from there and let it drift.
  container->transform().SetLocalPosition(_orinalShakePos);
  eng::Tweens::ShakePosition(*container, 0.3f, {10, 10}, 20, 90, false);
}

void BrumloPurchaseButton::UpdatePriceVisual() {
  // Clearing the product leaves the last price on show.
  if (_product && _text) _text->SetText(PriceText());
}

std::string BrumloPurchaseButton::PriceText() const {
  return _product ? _product->GetFormattedPrice() : std::string();
}
