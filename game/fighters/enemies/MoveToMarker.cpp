/*
 * Tints the marker's sprites and, when told, moves it and plays its animation.
 */
#include "game/fighters/enemies/MoveToMarker.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/progression/skins/BrumloSkin.h"

void MoveToMarker::GiveSkin(BrumloSkin* skin) {
  // Without a skin the present colours stay.
  if (!skin) return;
  _showColor = skin->color;
  for (auto& r : _renderers)
    if (r) r->color = _showColor;
}

void MoveToMarker::Mark(eng::Vec2 pos, float) {
  transform().SetPosition(eng::Vec3{pos.x, pos.y, 0});
  if (auto* a = _animation.Get()) a->Play();
}
