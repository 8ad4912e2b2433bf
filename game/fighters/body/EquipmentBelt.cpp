#include "game/fighters/body/EquipmentBelt.h"

#include "game/progression/xp/Belt.h"

void EquipmentBelt::OnStart() {
  if (!enableBelt || !belt) return;
  eng::SpriteRenderer* sprite = image.Get();
  if (const BeltStep* step = belt->GetCurrentBelt(); step && sprite) sprite->sprite = step->imageInGame;
}
