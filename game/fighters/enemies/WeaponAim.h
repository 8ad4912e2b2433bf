#pragma once
// The turning rule the bosses' weapons share: from `current` towards `wanted` (degrees) by at most
// `maxStep`, along the shorter way round (exactly opposite turns counter-clockwise). The result is
// kept within (-180, 180] so a weapon that circles for long never loses precision.
#include <algorithm>

#include "engine/core/Math.h"

namespace WeaponAim {
inline float TurnTowards(float current, float wanted, float maxStep) {
  float delta = eng::mathf::DeltaAngle(current, wanted);
  float step = std::clamp(delta, -maxStep, maxStep);
  return eng::mathf::WrapAngle(current + step);
}
}  // namespace WeaponAim
