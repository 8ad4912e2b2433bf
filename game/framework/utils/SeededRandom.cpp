/*
 * One process-wide state, built at first use, pairs the stored seed with the table that produces
 * the draws. Both Range overloads and value take one Sample, and Sample takes one Raw step, so
 * each of these calls moves the shared sequence on by one. Adding, dropping or reordering calls
 * therefore changes the later results for a given seed.
 */
#include "game/framework/utils/SeededRandom.h"

#include <chrono>
#include <cstdlib>

namespace {

constexpr int32_t MBIG = 2147483647;
constexpr int32_t MSEED = 161803398;

// Wrapping 32-bit arithmetic: the seeding can leave the int range, which the generator's definition
// wraps around, and which would be undefined on signed integers.
int32_t Sub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t Add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

struct Generator {
  int32_t s[56] = {};
  int inext = 0;
  int inextp = 21;

  void SeedWith(int32_t seed) {
    // INT32_MIN has no positive counterpart, so it is seeded as INT32_MAX. The sign is lost: 5 and
    // -5 give the same sequence.
    int32_t d = seed == INT32_MIN ? INT32_MAX : std::abs(seed);
    int32_t mj = Sub(MSEED, d);
    s[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
      // 21 and 55 share no factor, so i = 1..54 fills slots 1..54 once each, in the order 21, 42,
      // 8 and so on.
      int ii = (21 * i) % 55;
      s[ii] = mk;
      mk = Sub(mj, mk);
      if (mk < 0) mk = Add(mk, MBIG);
      mj = s[ii];
    }
    for (int pass = 0; pass < 4; ++pass)
      for (int i = 1; i < 56; ++i) {
        // Mixing is in place and order matters: i = 1 reads slot 32, while i = 25 reads slot 1,
        // already changed in this pass.
        s[i] = Sub(s[i], s[1 + (i + 30) % 55]);
        if (s[i] < 0) s[i] = Add(s[i], MBIG);
      }
    inext = 0;
    inextp = 21;
  }

  int32_t Raw() {
    if (++inext >= 56) inext = 1;
    if (++inextp >= 56) inextp = 1;
    int32_t r = Sub(s[inext], s[inextp]);
    // MBIG itself would make Sample return 1, so it is stepped down.
    if (r == MBIG) --r;
    if (r < 0) r = Add(r, MBIG);
    s[inext] = r;
    return r;
  }
};

int32_t ClockSeed() {
  // Wall-clock time in 100-nanosecond ticks; only the low 32 bits are kept, so the epoch and the
  // time zone do not matter for a fresh, unpredictable seed.
  auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count() /
               100;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(ticks)));
}

struct State {
  int32_t seed;
  Generator generator;
  State() : seed(ClockSeed()) { generator.SeedWith(seed); }
};

State& Current() {
  static State state;
  return state;
}

}  // namespace

void SeededRandom::Seed(int32_t seed) {
  Current().seed = seed;
  Current().generator.SeedWith(seed);
}
int32_t SeededRandom::Seed() {
  return Current().seed;
}
void SeededRandom::Reset() {
  Current().generator.SeedWith(Current().seed);
}
void SeededRandom::SetNewRandomSeed() {
  Seed(ClockSeed());
}
double SeededRandom::Sample() {
  return Current().generator.Raw() * (1.0 / MBIG);
}
int SeededRandom::Range(int from, int to) {
  double u = Sample();
  // Widened before subtracting, since to - from can exceed 32 bits. With u = 0.5, Range(3, 8)
  // gives 3 + 2 = 5.
  int64_t span = static_cast<int64_t>(to) - static_cast<int64_t>(from);
  return static_cast<int>(from + static_cast<int64_t>(u * static_cast<double>(span)));
}
float SeededRandom::Range(float from, float to) {
  float min = from < to ? from : to;
  float max = from < to ? to : from;
  double u = Sample();
  float span = max - min;
  return static_cast<float>(u * static_cast<double>(span) + static_cast<double>(min));
}
float SeededRandom::value() {
  return static_cast<float>(Sample());
}
