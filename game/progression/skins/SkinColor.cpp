/*
 * Pushes the colour once per call; a later colour change needs another GiveSkin.
 */
#include "game/progression/skins/SkinColor.h"

#include "game/progression/skins/BrumloSkin.h"

void SkinColor::GiveSkin(BrumloSkin* skin) {
  if (!skin) return;
  for (auto& image : _images)
    if (auto* i = image.Get()) i->SetColor(skin->color);
}
