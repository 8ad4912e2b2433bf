/*
 * Listens for the product's purchase while the screen is open and dismisses the screen when it
 * comes; closing and destruction both end the subscription.
 */
#include "game/ui/overlays/screens/OverlayStarterPackNudge.h"

#include "game/economy/Product.h"

void OverlayStarterPackNudge::Fields(eng::FieldVisitor& v) {
  v("product", product);
}

void OverlayStarterPackNudge::Open() {
  if (IsOpen()) return;
  OverlayAnimated::Open();
  if (product) {
    // Removing first keeps one subscription when an earlier one is still there, so a purchase
    // calls OnBought once.
    product->Bought.Remove(this, &OverlayStarterPackNudge::OnBought);
    product->Bought.Add(this, &OverlayStarterPackNudge::OnBought);
  }
}

void OverlayStarterPackNudge::OnBought() {
  Unsubscribe();
  DismissWhenDone();
}

void OverlayStarterPackNudge::Unsubscribe() {
  if (product) product->Bought.Remove(this, &OverlayStarterPackNudge::OnBought);
}

void OverlayStarterPackNudge::Close() {
  Unsubscribe();
  OverlayAnimated::Close();
}

void OverlayStarterPackNudge::OnDestroy() {
  Unsubscribe();
  OverlayAnimated::OnDestroy();
}
