#include "game/fighters/body/EquipmentBeltUI.h"

#include "game/progression/xp/XPBelt.h"

void EquipmentBeltUI::OnStart() {
  if (!belt) return;
  eng::Image* picture = image.Get();
  if (const BeltStep* step = belt->GetCurrentBelt(); step && picture) ShowBeltPicture(*picture, step->image);
}
