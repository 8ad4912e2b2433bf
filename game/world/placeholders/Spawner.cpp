/*
 * Counts a timer down by its own deltaTime and, when it runs out, creates one random item. The
 * first wait is drawn at start, so spawning begins after a wait too.
 */
#include "game/world/placeholders/Spawner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/world/placeholders/PlaceholderPositioning.h"

void Spawner::Fields(eng::FieldVisitor& v) {
  v("_items", _items);
  v("_interval", _interval);
  v("_positioner", _positioner);
}

void Spawner::OnStart() {
  Pauseable::OnStart();
  _timeToNextSpawn = eng::Random::Range(_interval.x, _interval.y);
}

void Spawner::UpdateWithPause() {
  _timeToNextSpawn -= deltaTime;
  if (_timeToNextSpawn > 0) return;
  // The next wait is set before spawning, so a failed spawn also waits for its next try.
  _timeToNextSpawn = eng::Random::Range(_interval.x, _interval.y);
  Spawn();
}

eng::GameObject* Spawner::GetRndPrefab() const {
  if (_items.empty()) return nullptr;
  const size_t count = _items.size();
  // With 4 items, a draw of 0.6 gives 2.4, which truncates to index 2.
  size_t i = static_cast<size_t>(eng::Random::value() * static_cast<float>(count));
  if (i >= count) i = count - 1;  // a draw that rounds up to the count
  return _items[i];
}

eng::GameObject* Spawner::Spawn() {
  const eng::GameObject* item = GetRndPrefab();
  if (!item) {
    eng::Debug::LogError("Spawner " + gameObject().name + " has nothing to spawn: add items");
    return nullptr;
  }
  // There is no item count here; kinds that need one, such as the line, give no offset for -1.
  const eng::Vec3 offset = _positioner ? _positioner->GetPosition(0, -1) : eng::Vec3{};
  return eng::Instantiate(*item, transform().position() + offset, item->transform().localRotation());
}
