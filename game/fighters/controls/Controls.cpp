/*
 * Turns the aiming ratio and the object's own rotation into the angles, loop positions and unit
 * forces of a scheme.
 */
#include "game/fighters/controls/Controls.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/framework/utils/MathUtils.h"

void Controls::OnDestroy() {
  Destroy.Invoke();
  Pauseable::OnDestroy();
}

float Controls::GetRotationRatio() const {
  float degrees = std::fmod(transform().rotation(), 360.0f);
  // fmod keeps the sign: -450 degrees leaves -90, which becomes 270, a ratio of 0.75.
  if (degrees < 0) degrees += 360.0f;
  return degrees / 360.0f;
}

float Controls::GetAttackLoopRatio() const {
  return std::fmod(GetSpinRatio() + GetRotationRatio(), 1.0f);
}

eng::Vec2 Controls::GetForce() const {
  return MathUtils::GetForceFromAngle(GetAngle(), 1.0f);
}
