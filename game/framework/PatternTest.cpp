/*
 * Builds the whole grid of trails at start, then a routine waits and shifts them together. Without
 * a prefab the routine still runs but has nothing to move.
 */
#include "game/framework/PatternTest.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void PatternTest::OnStart() {
  StartRoutine(Pattern());
}

eng::Routine PatternTest::Pattern() {
  if (const PointTrail* prefab = _patternPrefab.Get()) {
    for (int i = 0; i < _xAmount; ++i) {
      for (int j = 0; j < _yAmount; ++j) {
        // With 30 columns 0.4 apart, x runs from -6 (i = 0) to 5.6 (i = 29); 60 rows give y from
        // -12 to 11.6.
        const eng::Vec2 at{_spaceX * static_cast<float>(i) - _spaceX * static_cast<float>(_xAmount) * 0.5f,
                           _spaceY * static_cast<float>(j) - _spaceY * static_cast<float>(_yAmount) * 0.5f};
        eng::GameObject* copy = eng::Instantiate(prefab->gameObject(), eng::Vec3(at, 0), 0);
        if (PointTrail* trail = copy ? copy->GetComponent<PointTrail>() : nullptr) _allTrail.emplace_back(trail);
      }
    }
  }
  co_await eng::WaitSeconds(WAIT);
  MoveAll({0, 1});
}

void PatternTest::MoveAll(eng::Vec2 offset) {
  // A trail destroyed during the wait leaves an empty reference here and is skipped.
  for (const eng::Ref<PointTrail>& trail : _allTrail)
    if (PointTrail* t = trail.Get()) t->transform().Translate(offset);
}
