#pragma once
// The walk of a radial blast: every collider on `mask` overlapping the circle of `radius` around
// `centre` whose attached body exists and is not `skip`, in creation order, once per collider (a
// body with two colliders is visited twice). Colliders destroyed by an earlier visit are skipped.
// The visit gets the collider, its body, the angle in degrees from `from` to the body and their
// distance.
#include <functional>

#include "engine/core/Math.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
}  // namespace eng

class RadialBlast {
 public:
  using Visit = std::function<void(eng::Collider2D&, eng::Rigidbody2D&, float angle, float distance)>;
  static void ForEachBody(eng::Vec2 centre, eng::Vec2 from, float radius, int mask,
                          const eng::Rigidbody2D* skip, const Visit& visit);
  // strength x (1 - distance / radius): negative beyond the radius; 0 for a radius of 0 or less.
  static float Falloff(float strength, float distance, float radius) {
    return radius > 0 ? strength * (1 - distance / radius) : 0.0f;
  }
};
