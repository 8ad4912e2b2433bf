/*
 * Finds a skin by falling through three sources and shows its figure once. It reads the new flag
 * but never clears it, so a skin that is still new can be picked again by the next start.
 */
#include "game/progression/skins/SpawnNewCharacterGfx.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/skins/SkinCollection.h"

void SpawnNewCharacterGfx::OnStart() {
  Skin* skin = brumloSkin;
  if (!skin && _collection) skin = _collection->GetNewPart();
  if (!skin && _collection) {
    skin = _collection->ActiveSkin();
    eng::Debug::LogWarning("There was no new part picked the active one for test purpose");
  }
  // The cast gives nullptr for no skin as well as for another kind of Skin, so one test covers
  // both.
  auto* shown = dynamic_cast<BrumloSkin*>(skin);
  if (!shown || !shown->characterAnimatedForUI) {
    eng::Debug::LogWarning("SpawnNewCharacterGfx on " + gameObject().name +
                           ": no skin with a menu figure to show");
    return;
  }
  eng::GameObject* figure =
      eng::Instantiate(*shown->characterAnimatedForUI, &gameObject().transform(), false);
  if (figure) figure->transform().SetLocalScale(_scale);
}
