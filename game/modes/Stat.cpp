/*
 * Keeps one number in the preference store or in memory and announces its writes. SetAmount is the
 * path that Add and this Reset share, so the old amount, the delta and Change stay in step.
 */
#include "game/modes/Stat.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/storage/Prefs.h"

namespace {
// floor(v) as an integer, saturating at the 32-bit limits (NaN gives 0).
long long FloorToInt(float v) {
  if (std::isnan(v)) return 0;
  // Rounds down, not toward zero: -2.5 gives -3. The limits are tested in double, before a cast
  // could overflow.
  const double f = std::floor(static_cast<double>(v));
  if (f >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (f <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<long long>(f);
}
}  // namespace

float Stat::Amount() const {
  return persistent ? eng::Prefs::GetFloat(GetSaveKey(), 0.0f) : amount;
}

void Stat::SetAmount(float value) {
  // Read before the write, since Amount() returns the new value afterwards: going from 10 to 25
  // keeps 10 as the old amount and 15 as the delta.
  oldAmount = Amount();
  if (persistent)
    eng::Prefs::SetFloat(GetSaveKey(), value);
  else
    amount = value;
  deltaAmount = value - oldAmount;
  Change.Invoke();
}

void Stat::Reset() {
  _resetting = true;
  SetAmount(0);
  _resetting = false;
}

std::string Stat::GetAmountWellFormattedWithMultiplier(float useAmount, float useMultiplier) {
  // An amount of 11 with multiplier 1.5 is 16.5, shown as "16 (x1.5)"; with multiplier 1 it is
  // just "11".
  std::string text = std::to_string(FloorToInt(useMultiplier * useAmount));
  if (useMultiplier > 1) {
    // "%.1f" writes "." as the program never changes the C locale: the invariant culture.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(useMultiplier));
    text += std::string(" (x") + buf + ")";
  }
  return text;
}

bool Stat::IsShowAble() {
  return amount != 0;
}
