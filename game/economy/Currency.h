#pragma once
// A spendable counted object the player pays with (the coins). A refused removal opens the
// currency's cannot-afford pop-up, when one is set, through the overlay manager.
#include "game/economy/SpendableCountedObject.h"

class Overlay;

class Currency : public SpendableCountedObject {
  ENG_TYPE(Currency, SpendableCountedObject)

  // The pop-up template opened when a removal is refused; may be empty.
  eng::Ref<Overlay> overlayIfCantAfford;
  void Fields(eng::FieldVisitor& v);

  // Subscribes ShowCannotAffordOverlay to its own OnCannotAfford, for the life of the loaded asset.
  void OnCreate() override;
  void OnDestroy() override;

  // Opens the manager's cached instance of overlayIfCantAfford on top of the visible screens. Does
  // nothing without a pop-up, while one of the same template is already visible (repeated refusals
  // do not stack copies), or once the application is quitting.
  virtual void ShowCannotAffordOverlay();

 private:
  void CannotAfford(CountedObject*) { ShowCannotAffordOverlay(); }
};
