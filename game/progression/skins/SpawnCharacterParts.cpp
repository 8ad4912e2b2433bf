/*
 * Makes the copies once, at creation, and keeps no reference to them.
 */
#include "game/progression/skins/SpawnCharacterParts.h"

#include "engine/core/Engine.h"

void SpawnCharacterParts::OnCreate() {
  for (eng::GameObject* item : _items)
    if (item) eng::Instantiate(*item, &gameObject().transform(), false);
}
