/*
 * One process-wide generator state feeds every draw, so results depend on the seed and on the
 * order of all calls. InitState spreads a seed over the four words, NextUInt advances them, and
 * the other draws scale or reduce its output.
 */
#include "engine/core/Random.h"

namespace eng {
namespace {
// xoshiro128**: small, fast and well distributed; seeded through splitmix32.
struct State {
  uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x2545F491u};
} g;

// k must be 1..31, since shifting by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}
uint32_t SplitMix(uint32_t& x) {
  uint32_t z = (x += 0x9E3779B9u);
  z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
  z = (z ^ (z >> 13)) * 0xC2B2AE35u;
  return z ^ (z >> 16);
}
}  // namespace

void Random::InitState(uint32_t seed) {
  uint32_t x = seed;
  for (auto& w : g.s) w = SplitMix(x);
  // An all-zero state would only ever produce zeros.
  if ((g.s[0] | g.s[1] | g.s[2] | g.s[3]) == 0) g.s[0] = 1;
}

uint32_t Random::NextUInt() {
  uint32_t* s = g.s;
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

float Random::value() {
  // 24 bits fit a float exactly, so the largest result stays below 1.
  return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
  // Rejection keeps every value equally likely.
  uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  // With a span of 10 the limit is 4294967290; the few draws from there up are repeated.
  uint32_t r;
  do r = NextUInt();
  while (r >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + r % span);
}

float Random::Range(float min, float max) {
  // Dividing by 2^24 - 1 lets t reach 1.
  float t = static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
  return min + (max - min) * t;
}

}  // namespace eng
