/*
 * Styles once at start for the current skin, and listens for skin changes until destroyed.
 */
#include "game/progression/SkinStyler.h"

#include "game/progression/SkinCollection.h"

void SkinStyler::OnStart() {
  if (skins) skins->Change.Add(this, &SkinStyler::OnSkinChange);
  UpdateToSkin();
}

void SkinStyler::OnDestroy() {
  if (skins) skins->Change.Remove(this, &SkinStyler::OnSkinChange);
}
