/*
 * Turns one currency into at most one reward entry and takes its icon from the graphics manager.
 */
#include "game/economy/CountedObjectContentSetItem.h"

#include "game/economy/CountedObjectGraphicsManager.h"
#include "game/economy/Currency.h"

void CountedObjectContentSetItem::Fields(eng::FieldVisitor& v) {
  ContentSetItem::Fields(v);
  v("countedObject", countedObject);
}

std::vector<ContentSetItem::ContentItem> CountedObjectContentSetItem::GetContentItems() {
  const int amount = GetRandomAmount();
  if (amount <= 0) return {};
  return {ContentItem{amount, countedObject}};
}

std::string CountedObjectContentSetItem::GetIcon() {
  CountedObjectGraphicsManager* manager = CountedObjectGraphicsManager::script();
  CountedObjectGraphics* graphics = manager ? manager->GetGraphicsFor(countedObject) : nullptr;
  // A missing manager and a missing graphics entry both arrive here as null and give an empty
  // path.
  return graphics ? graphics->icon40 : std::string();
}
