#pragma once
// The game's one reproducible random generator: a seed always yields the same sequence of draws on
// every machine (level generation depends on it). It is the subtractive generator of Knuth kept in
// wrapping 32-bit arithmetic. Seeded from the clock at start-up; everything not named as seeded in
// the game draws from eng::Random instead.
#include <cstdint>

class SeededRandom {
 public:
  // Seeds the generator afresh with `seed`; the same seed restarts the same sequence.
  static void Seed(int32_t seed);
  static int32_t Seed();
  // Reseeds with the current seed: the sequence starts over.
  static void Reset();
  // Seeds with the low 32 bits of the clock time in 100-nanosecond ticks.
  static void SetNewRandomSeed();
  // from + truncate(u * (to - from)): an integer in [from, to); from == to gives from (and still
  // draws). Spans above 2147483647 are outside the contract.
  static int Range(int from, int to);
  // A float between the smaller and the larger bound, from one draw.
  static float Range(float from, float to);
  // One draw in [0, 1] as a float (a draw within half a float step of 1 becomes 1).
  static float value();
  // One draw in [0, 1) as a double: the generator's unit draw.
  static double Sample();
};
