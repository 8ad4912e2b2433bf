#pragma once
// Angles, force vectors, curves, clamps and the border point of a rectangle. Angles are degrees
// counter-clockwise from +x unless a name says radians; y is up.
#include <span>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {
class Rigidbody2D;
}

class MathUtils {
 public:
  static constexpr float DOUBLE_PI = 6.2831855f;
  static constexpr float DEG_TO_RAD = 0.017453292f;
  static constexpr float RAD_TO_DEG = 57.29578f;

  // atan2 of to - from; with normalizeAngle a negative angle gets 2 pi added (0 .. 2 pi).
  static float GetAngleToTargetInRadians(eng::Vec2 from, eng::Vec2 to, bool normalizeAngle);
  // The angle of to - from taken within half a turn of stayCloseToRad.
  static float GetAngleToTargetInRadians(eng::Vec2 from, eng::Vec2 to, float stayCloseToRad);
  static float GetAngleToTargetInDegrees(eng::Vec2 from, eng::Vec2 to, bool normalizeAngle);
  static float GetAngleToTargetInDegrees(eng::Vec2 from, eng::Vec2 to, float stayCloseToDeg);
  static float GetAngleFromVelocity(eng::Vec2 vel);
  // (cos a, sin a) * force: the game's one way from a direction to a vector.
  static eng::Vec2 GetForceFromAngle(float angleInDegress, float force);
  // Teleports the body by GetForceFromAngle(angleInDegress, force) from where it is.
  static void MoveWithAngle(eng::Rigidbody2D& body, float angleInDegress, float force);
  // Adds GetForceFromAngle(angleInDegress, force) to the body as a continuous force.
  static void AddForceWithAngle(eng::Rigidbody2D& body, float angleInDegress, float force);
  // Clamps the velocity's components to [-maxX, maxX] and [-maxY, maxY] (a negative limit acts as
  // that limit exactly) and writes it back.
  static void LimitVelocity(eng::Rigidbody2D& body, float maxX, float maxY);
  static void LimitAngularVelocity(eng::Rigidbody2D& body, float max);
  // k = 1 / (end - start); k * ratio - k * start, clamped to 0..1.
  static float RatioFromRatio(float start, float end, float ratio);
  static eng::Vec3 CalculateBezierPoint(float t, eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3);
  // length + 1 points of the Bezier curve over the control points, evenly spaced in t.
  // Asserts when the array is empty.
  static std::vector<eng::Vec3> MakeSmoothCurve(std::span<const eng::Vec3> arrayToCurve, int length);
  // Where the ray from the rectangle's centre at `angle` degrees meets the border, relative to the
  // centre.
  static eng::Vec2 GetPointOnRect(float rectWidth, float rectHeight, float angle);

  // Of the components (colliders), the one whose object's position is nearest to pos; the earlier on
  // equal distances; nullptr for none.
  template <class C>
  static C* GetColliderClosestToPoint(std::span<C* const> collisions, eng::Vec2 pos) {
    C* best = nullptr;
    float bestDistance = 0;
    for (C* c : collisions) {
      if (!eng::IsAlive(c)) continue;
      float d = eng::Vec2::Distance(c->gameObject().transform().position2(), pos);
      if (!best || d < bestDistance) {
        best = c;
        bestDistance = d;
      }
    }
    return best;
  }
};
