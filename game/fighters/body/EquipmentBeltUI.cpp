/*
 * Sets the menu picture once at start; without a belt, a current grade or an image, nothing
 * changes.
 */
#include "game/fighters/body/EquipmentBeltUI.h"

#include "game/ui/UIVectorImage.h"

void EquipmentBeltUI::OnStart() {
  if (!belt) return;
  eng::Image* picture = image.Get();
  if (const BeltStep* step = belt->GetCurrentBelt(); step && picture) ShowPicture(*picture, step->image);
}
