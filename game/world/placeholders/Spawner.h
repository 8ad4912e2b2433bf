#pragma once
// Keeps creating random items of `_items` at random intervals drawn in [_interval.x, _interval.y]
// seconds of its pause-aware clock: at most one per frame, at the spawner plus its positioner's
// offset, at the scene root. The overshoot of a wait is dropped. It stops while its layer is paused.
#include <vector>

#include "engine/core/Math.h"
#include "game/framework/pause/Pauseable.h"

class PlaceholderPositioning;

class Spawner : public Pauseable {
  ENG_TYPE_NS(Spawner, Pauseable, "Tarnwick.Placeholder")

  std::vector<eng::GameObject*> _items;
  eng::Vec2 _interval{1, 1};
  float _timeToNextSpawn = 0;
  PlaceholderPositioning* _positioner = nullptr;
  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void UpdateWithPause() override;
  // One item now; nullptr (logged) without items.
  eng::GameObject* Spawn();
  // A uniformly drawn entry of `_items` (may be null); nullptr for an empty list.
  eng::GameObject* GetRndPrefab() const;
};
