#pragma once
// The coin starter-pack offer: a purchase button on the screen buys the product; once it is bought
// the screen dismisses itself.
#include "game/ui/overlays/OverlayAnimated.h"

class Product;

class OverlayStarterPackNudge : public OverlayAnimated {
  ENG_TYPE(OverlayStarterPackNudge, OverlayAnimated)

  Product* product = nullptr;
  void Fields(eng::FieldVisitor& v);

  void Open() override;
  void Close() override;
  void OnDestroy() override;

 private:
  void OnBought();
  void Unsubscribe();
};
