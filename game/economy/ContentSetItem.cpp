/*
 * Draws an item's amount and looks up an entry's graphics on first use.
 */
#include "game/economy/ContentSetItem.h"

#include "engine/core/Random.h"
#include "game/economy/CountedObjectGraphicsManager.h"
#include "game/economy/Currency.h"

CountedObjectGraphics* ContentSetItem::ContentItem::graphics() {
  if (!_graphicsAsked) {
    // Set before the lookup, so a null result is remembered too and not asked for again.
    _graphicsAsked = true;
    CountedObjectGraphicsManager* manager = CountedObjectGraphicsManager::script();
    _graphics = manager ? manager->GetGraphicsFor(reward) : nullptr;
  }
  return _graphics;
}

int ContentSetItem::GetRandomAmount() const {
  return eng::Random::Range(minGiven, maxGiven);
}
