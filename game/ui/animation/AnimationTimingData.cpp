/*
 * Returns the fixed length or draws a new random one.
 */
#include "game/ui/animation/AnimationTimingData.h"

#include "engine/core/Random.h"

float AnimationTimingData::time() const {
  if (!_randomTime) return _time;
  return eng::Random::Range(_randomTimeRange.x, _randomTimeRange.y);
}
