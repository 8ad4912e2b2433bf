#pragma once
// Spawns between minSpawnAmount and maxSpawnAmount items of its item set (both included), each at
// the placeholder plus its positioning's offset. In order: the amount is drawn (always), then
// nothing spawns without an item set or while the difficulty value is below spawnIfOver, then one
// chance draw decides against chanceToSpawn, then each index asks the item set for a template.
// With `seeded` the amount, the chance and weighted items come from the shared seeded generator, so
// a world's run repeats its contents for the same seed.
//
// Items become children of the placeholder (spawnInThisTransform) or of its parent; in the latter
// case the placeholder destroys itself after a completed pass (also for an amount of 0). A
// placeholder that stopped before the loop stays in place.
#include "engine/assets/ContentValidation.h"
#include "game/world/placeholders/Placeholder.h"

class PlaceholderPositioning;
class SpawnConditionValue;

class PositionedPlaceholder : public Placeholder, public eng::ContentValidated {
  ENG_TYPE_NS(PositionedPlaceholder, Placeholder, "Tarnwick.Placeholder")

  PlaceholderPositioning* _positioning = nullptr;
  int minSpawnAmount = 1;
  int maxSpawnAmount = 1;
  bool spawnInThisTransform = true;
  bool seeded = false;
  SpawnConditionValue* value = nullptr;
  float spawnIfOver = 0;
  float chanceToSpawn = 1;

  void Fields(eng::FieldVisitor& v);
  // 0 <= minSpawnAmount <= maxSpawnAmount, within what the positioning can place.
  void ValidateContent(eng::ContentIssues& issues) override;
  void Spawn() override;
  // The amount of the last Spawn (drawn even when nothing spawned).
  int LastAmount() const { return _lastAmount; }

 private:
  int _lastAmount = 0;
};
