/*
 * Finds graphics by comparing ids instead of pointers, in a linear search that skips incomplete
 * entries.
 */
#include "game/economy/CountedObjectGraphicsManager.h"

CountedObjectGraphics* CountedObjectGraphicsManager::GetGraphicsFor(CountedObject* countedObject) {
  if (!countedObject) return nullptr;
  const std::string id = countedObject->GetId();
  for (CountedObjectGraphics* graphics : _countedObjectGraphics)
    if (graphics && graphics->countedObject && graphics->countedObject->GetId() == id) return graphics;
  return nullptr;
}
