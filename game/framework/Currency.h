#pragma once
// A spendable counted object the player pays with (the coins). A refused removal asks for the
// currency's cannot-afford pop-up.
#include "game/framework/SpendableCountedObject.h"

class Currency : public SpendableCountedObject {
  ENG_TYPE(Currency, SpendableCountedObject)

  // Subscribes ShowCannotAffordOverlay to its own OnCannotAfford, for the life of the loaded asset.
  void OnCreate() override;
  void OnDestroy() override;

  // Opens the cannot-afford pop-up. There is no pop-up layer in the game yet, so a refusal opens
  // nothing; the refusal itself still reaches every OnCannotAfford subscriber.
  virtual void ShowCannotAffordOverlay() {}

 private:
  void CannotAfford(CountedObject*) { ShowCannotAffordOverlay(); }
};
