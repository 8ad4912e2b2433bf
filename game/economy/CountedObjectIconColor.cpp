/*
 * Copies a counted object's icon colour to the UI graphic beside it, leaving quietly when the
 * graphic, object, manager or entry is missing.
 */
#include "game/economy/CountedObjectIconColor.h"

#include "engine/ui/Graphic.h"
#include "game/economy/CountedObjectGraphicsManager.h"

void CountedObjectIconColor::OnCreate() {
  auto* graphic = GetComponent<eng::Graphic>();
  if (!graphic || !countedObject) return;
  CountedObjectGraphicsManager* manager = CountedObjectGraphicsManager::script();
  if (!manager) return;
  if (CountedObjectGraphics* graphics = manager->GetGraphicsFor(countedObject))
    graphic->SetColor(graphics->iconColor);
}
