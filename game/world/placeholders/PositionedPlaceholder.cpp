/*
 * Checks the spawn settings and runs the spawn pass. Spawn draws an amount, passes its gates, then
 * pairs each index with a template from the item set and an offset from the positioning. The
 * amount stays in `_lastAmount`, which bounds the loop and also tells the positioning how many
 * items to spread.
 */
#include "game/world/placeholders/PositionedPlaceholder.h"

#include <climits>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/framework/utils/SeededRandom.h"
#include "game/world/placeholders/PlaceholderItemSet.h"
#include "game/world/placeholders/PlaceholderPositioning.h"
#include "game/world/placeholders/SpawnConditionValue.h"

void PositionedPlaceholder::Fields(eng::FieldVisitor& v) {
  v("_positioning", _positioning);
  v("minSpawnAmount", minSpawnAmount);
  v("maxSpawnAmount", maxSpawnAmount);
  v("spawnInThisTransform", spawnInThisTransform);
  v("seeded", seeded);
  v("value", value);
  v("spawnIfOver", spawnIfOver);
  v("chanceToSpawn", chanceToSpawn);
}

void PositionedPlaceholder::ValidateContent(eng::ContentIssues& issues) {
  // The positioning's limit is consulted only for a well-formed range, so one bad range gives one
  // report.
  if (minSpawnAmount < 0 || minSpawnAmount > maxSpawnAmount)
    issues.Report("minSpawnAmount", "expected 0 <= minSpawnAmount <= maxSpawnAmount, found " +
                                        std::to_string(minSpawnAmount) + " and " +
                                        std::to_string(maxSpawnAmount));
  else if (_positioning && _positioning->IsSpawnRangeAboveMaxAmount(minSpawnAmount, maxSpawnAmount))
    issues.Report("maxSpawnAmount", "the positioning " + _positioning->name + " places at most " +
                                        std::to_string(_positioning->GetMaxAmount()) + " items");
}

void PositionedPlaceholder::Spawn() {
  // The upper bound is exclusive in the draw; at INT_MAX it stays there instead of overflowing.
  const int upper = maxSpawnAmount == INT_MAX ? INT_MAX : maxSpawnAmount + 1;
  // A range of 1 to 3 draws from [1, 4). The draw precedes the exits below, so it advances the
  // seeded sequence even when nothing spawns.
  _lastAmount =
      seeded ? SeededRandom::Range(minSpawnAmount, upper) : eng::Random::Range(minSpawnAmount, upper);
  if (!itemSet) return;
  // Without a value asset the threshold does not apply.
  if (value && value->value < spawnIfOver) return;
  const float chance = seeded ? SeededRandom::value() : eng::Random::value();
  // A chance of 0 stops every pass, since even a draw of 0 is not below it.
  if (chance >= chanceToSpawn) return;

  eng::Transform& self = transform();
  eng::Transform* parent = spawnInThisTransform ? &self : self.parent();
  const eng::Vec3 origin = self.position();
  for (int index = 0; index < _lastAmount; ++index) {
    const eng::GameObject* item = itemSet->GetItem(index, seeded);
    // An empty index still uses up its place: the other items keep their offsets and a gap
    // remains.
    if (!item) continue;
    const eng::Vec3 offset = _positioning ? _positioning->GetPosition(index, _lastAmount) : eng::Vec3{};
    // Placed before its creation hooks run, so the item wakes up where it stands (enemies keep
    // their start point as the centre of their territory).
    const float rotation = (parent ? parent->rotation() : 0) + item->transform().localRotation();
    eng::Instantiate(*item, origin + offset, rotation, parent);
  }
  // Items spawned as children still need the placeholder as their parent, so it stays in that
  // mode.
  if (!spawnInThisTransform) eng::Destroy(&gameObject());
}
