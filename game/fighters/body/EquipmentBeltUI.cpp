#include "game/fighters/body/EquipmentBeltUI.h"

#include "game/progression/xp/Belt.h"

void EquipmentBeltUI::OnStart() {
  if (!belt) return;
  eng::Image* picture = image.Get();
  if (const BeltStep* step = belt->GetCurrentBelt(); step && picture) picture->sprite = step->image;
}
