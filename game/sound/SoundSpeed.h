#pragma once
// The speed ratio of the speed-driven sounds: a body's measured speed over its maximum, in 0..1.
// A missing body, or a maximum of 0 or less, reads as 0 (silent), never as a division by zero.
#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody2D.h"

namespace SoundSpeed {

inline float Ratio(float speed, float maxSpeed) {
  if (!(maxSpeed > 0) || !std::isfinite(speed)) return 0.0f;
  return std::min(std::fabs(speed) / maxSpeed, 1.0f);
}
// |angular velocity| (degrees per second) over maxAngularVel.
inline float Angular(const eng::Rigidbody2D* body, float maxAngularVel) {
  return body ? Ratio(body->angularVelocity(), maxAngularVel) : 0.0f;
}
// The larger of |vx| and |vy| over maxVelocity.
inline float Linear(const eng::Rigidbody2D* body, float maxVelocity) {
  if (!body) return 0.0f;
  const eng::Vec2 v = body->velocity();
  return Ratio(std::max(std::fabs(v.x), std::fabs(v.y)), maxVelocity);
}

}  // namespace SoundSpeed
