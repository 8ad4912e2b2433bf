/*
 * Opens a pop-up when a payment is refused, driven by the currency's own OnCannotAfford event.
 */
#include "game/economy/Currency.h"

#include "game/ui/overlays/OverlayManager.h"

void Currency::Fields(eng::FieldVisitor& v) {
  v("overlayIfCantAfford", overlayIfCantAfford);
}

void Currency::OnCreate() {
  OnCannotAfford.Add(this, &Currency::CannotAfford);
}

void Currency::OnDestroy() {
  OnCannotAfford.Remove(this, &Currency::CannotAfford);
}

void Currency::ShowCannotAffordOverlay() {
  Overlay* popUp = overlayIfCantAfford.Get();
  // The engine test stands before script(), so the manager is not asked for when no engine is
  // current.
  if (!popUp || !eng::Engine::TryCurrent()) return;
  OverlayManager* manager = OverlayManager::script();
  if (!manager || manager->HasVisibleOverlayThatMatches(popUp)) return;
  manager->AddOverlay(manager->GetCached(popUp), false);
}
