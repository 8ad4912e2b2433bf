/*
 * Holds what the reward kinds share: the icon lookup, saturating integer arithmetic and the check
 * for an unset target. Both rounding helpers end in ClampToInt, so a float amount becomes an int
 * without leaving the 32-bit range.
 */
#include "game/progression/rewards/Reward.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace {
constexpr float INT_LIMIT = 2147483648.0f;  // 2^31, exactly representable

int ClampToInt(float x) {
  if (std::isnan(x)) return 0;
  // Casting a float outside the int range is undefined, so both ends are tested first; -2^31
  // itself fits and reaches the cast.
  if (x >= INT_LIMIT) return std::numeric_limits<int>::max();
  if (x < -INT_LIMIT) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}
}  // namespace

void Reward::Claim(int, float) {}

eng::Ref<eng::GameObject> Reward::GetIconForMultiplier(int multiplier) {
  if (!_iconsCached) {
    _iconsCached = true;
    for (const IconForMultiplier& record : iconsForMultipliers)
      _iconsForMultiplierDict[record.multiplier] = record.icon;
  }
  auto it = _iconsForMultiplierDict.find(multiplier);
  return it == _iconsForMultiplierDict.end() ? icon : it->second;
}

int Reward::SaturatingMultiply(int a, int b) {
  int result = 0;
  if (!__builtin_mul_overflow(a, b, &result)) return result;
  // An overflow means neither factor is 0, so equal signs mean a product too large (65536 x 65536)
  // and different signs one too small.
  return (a < 0) == (b < 0) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int Reward::RoundToInt(float x) {
  return ClampToInt(std::nearbyint(x));  // the default rounding mode: halves to even
}

int Reward::FloorToInt(float x) {
  return ClampToInt(std::floor(x));
}

bool Reward::MissingTarget(const void* target, const char* field) const {
  if (target) return false;
  eng::Debug::LogError("Reward " + name + " has no " + field + ": set it in " + path);
  return true;
}
