/*
 * Starts the base reveal, then records the skin as shown from a routine.
 */
#include "game/ui/overlays/screens/OverlayNewCharacter.h"

#include "game/progression/skins/Skin.h"
#include "game/progression/skins/SkinCollection.h"

void OverlayNewCharacter::Fields(eng::FieldVisitor& v) {
  v("_collection", _collection);
}

void OverlayNewCharacter::OnStart() {
  OverlayReward::OnStart();
  StartRoutine(MarkShown());
}

eng::Routine OverlayNewCharacter::MarkShown() {
  // During this frame the skin still counts as not shown, so other code can still look it up.
  co_await eng::NextFrame();
  if (!_collection) co_return;
  if (Skin* skin = _collection->GetNewPartNotShown()) skin->SetWasShown(true);
}
