/*
 * Relies on the collection to know what was already shown; without one it fails.
 */
#include "game/ui/overlays/resolver/ConditionNewCharacter.h"

#include "game/progression/skins/SkinCollection.h"

bool ConditionNewCharacter::MeetsCondition() {
  return collection && collection->HasNewPartNotShown();
}
