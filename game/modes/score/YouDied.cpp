/*
 * Colours a set of images like the active skin, at start and on each Change event of the
 * collection.
 */
#include "game/modes/score/YouDied.h"

#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/skins/SkinCollection.h"

void YouDied::OnStart() {
  if (!skins) return;
  skins->Change.Add(this, &YouDied::Tint);
  _listening = true;
  Tint();
}

void YouDied::OnDestroy() {
  if (_listening && skins) skins->Change.Remove(this, &YouDied::Tint);
}

void YouDied::Tint() {
  // A skin of another type leaves the images' colours as they are.
  auto* skin = skins ? dynamic_cast<BrumloSkin*>(skins->ActiveSkin()) : nullptr;
  if (!skin) return;
  for (const auto& image : _images)
    if (eng::Image* i = image.Get()) i->SetColor(skin->color);
}
