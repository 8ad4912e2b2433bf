#pragma once
// The engine's global random source: used wherever the game does not name its own seeded
// generator. Seedable (`--seed`, tests) so a run is repeatable; the same seed gives the same draws
// on every machine (no standard-library distributions involved).
#include <cstdint>

namespace eng {

class Random {
 public:
  static void InitState(uint32_t seed);
  // [0, 1)
  static float value();
  // [min, max): an integer range with an exclusive end; max <= min gives min.
  static int Range(int min, int maxExclusive);
  // [min, max]: a float range with both ends included.
  static float Range(float min, float max);
  static uint32_t NextUInt();
};

}  // namespace eng
