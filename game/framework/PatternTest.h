#pragma once
// A load test for trails, for test scenes: when it starts it lays `_xAmount` x `_yAmount` copies of
// `_patternPrefab` on a grid (`_spaceX` by `_spaceY` apart, centred on the origin), waits 0.2 s and
// moves them all one unit up, so that each draws a short vertical streak.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/world/effects/PointTrail.h"

class PatternTest : public eng::Component {
  ENG_TYPE(PatternTest, eng::Component)

  static constexpr float WAIT = 0.2f;

  eng::Ref<PointTrail> _patternPrefab;  // a trail's template
  int _xAmount = 30;
  int _yAmount = 60;
  float _spaceX = 0.4f;
  float _spaceY = 0.4f;

  void Fields(eng::FieldVisitor& v) {
    v("_patternPrefab", _patternPrefab);
    v("_xAmount", _xAmount);
    v("_yAmount", _yAmount);
    v("_spaceX", _spaceX);
    v("_spaceY", _spaceY);
  }

  void OnStart() override;
  // Moves every trail made by `offset`.
  void MoveAll(eng::Vec2 offset);
  const std::vector<eng::Ref<PointTrail>>& allTrail() const { return _allTrail; }

 private:
  eng::Routine Pattern();
  std::vector<eng::Ref<PointTrail>> _allTrail;
};
