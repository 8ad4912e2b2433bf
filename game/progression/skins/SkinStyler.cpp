/*
 * Ties UpdateToSkin to the Change event; the first update runs even without a collection.
 */
#include "game/progression/skins/SkinStyler.h"

#include "game/progression/skins/SkinCollection.h"

void SkinStyler::OnStart() {
  if (skins) skins->Change.Add(this, &SkinStyler::OnSkinChange);
  UpdateToSkin();
}

void SkinStyler::OnDestroy() {
  if (skins) skins->Change.Remove(this, &SkinStyler::OnSkinChange);
}
