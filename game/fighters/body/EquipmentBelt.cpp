#include "game/fighters/body/EquipmentBelt.h"

#include "game/framework/Resources.h"
#include "game/framework/VectorSprite.h"

void EquipmentBelt::OnStart() {
  if (!enableBelt || !belt) return;
  eng::SpriteRenderer* sprite = image.Get();
  const BeltStep* step = belt->GetCurrentBelt();
  if (!step || !sprite) return;
  // The belts are drawn with vector shapes: a vector picture becomes the renderer's shapes, any
  // other picture its image.
  if (auto* vector = dynamic_cast<VectorSprite*>(Resources::LoadAsset(step->imageInGame))) {
    sprite->sprite.clear();
    sprite->shapes = vector->shapes;
  } else {
    sprite->sprite = step->imageInGame;
    sprite->shapes.clear();
  }
}
