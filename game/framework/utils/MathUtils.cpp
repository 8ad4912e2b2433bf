/*
 * Turns directions into angles and back, samples Bezier curves, and moves or limits rigid bodies.
 * The degree versions of the target angle convert to and from the radian ones, so the wrapping
 * rules live in one place. The movers share GetForceFromAngle and the velocity limits share Limit.
 * Nothing is kept between calls.
 */
#include "game/framework/utils/MathUtils.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/physics/Rigidbody2D.h"

namespace {
constexpr float PI_F = 3.1415927f;
}

float MathUtils::GetAngleToTargetInRadians(eng::Vec2 from, eng::Vec2 to, bool normalizeAngle) {
  float a = std::atan2(to.y - from.y, to.x - from.x);
  if (normalizeAngle && a < 0) a += DOUBLE_PI;
  return a;
}

float MathUtils::GetAngleToTargetInRadians(eng::Vec2 from, eng::Vec2 to, float stayCloseToRad) {
  // Starts in the whole turn that holds stayCloseToRad, so a single correction by one turn is
  // enough. For 7 and an atan2 of -3, a is 6.28 - 3 = 3.28, more than pi below 7, and becomes
  // 9.57.
  float a = std::floor(stayCloseToRad / DOUBLE_PI) * DOUBLE_PI + std::atan2(to.y - from.y, to.x - from.x);
  if (a > stayCloseToRad + PI_F) return a - DOUBLE_PI;
  if (a < stayCloseToRad - PI_F) return a + DOUBLE_PI;
  return a;
}

float MathUtils::GetAngleToTargetInDegrees(eng::Vec2 from, eng::Vec2 to, bool normalizeAngle) {
  return GetAngleToTargetInRadians(from, to, normalizeAngle) * RAD_TO_DEG;
}

float MathUtils::GetAngleToTargetInDegrees(eng::Vec2 from, eng::Vec2 to, float stayCloseToDeg) {
  return GetAngleToTargetInRadians(from, to, stayCloseToDeg * DEG_TO_RAD) * RAD_TO_DEG;
}

float MathUtils::GetAngleFromVelocity(eng::Vec2 vel) {
  return std::atan2(vel.y, vel.x) * RAD_TO_DEG;
}

eng::Vec2 MathUtils::GetForceFromAngle(float angleInDegress, float force) {
  float a = angleInDegress * DEG_TO_RAD;
  return eng::Vec2{std::cos(a), std::sin(a)} * force;
}

float MathUtils::RatioFromRatio(float start, float end, float ratio) {
  // start and end must differ, as k divides by their difference; end may be the smaller. For 2, 6
  // and ratio 3, k is 0.25 and the result 0.75 - 0.5 = 0.25.
  float k = 1.0f / (end - start);
  return eng::mathf::Clamp01(k * ratio - k * start);
}

eng::Vec3 MathUtils::CalculateBezierPoint(float t, eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3) {
  // The four weights sum to 1; t = 0 gives p0 and t = 1 gives p3. t is not clamped.
  float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

std::vector<eng::Vec3> MathUtils::MakeSmoothCurve(std::span<const eng::Vec3> arrayToCurve, int length) {
  assert(!arrayToCurve.empty() && "MakeSmoothCurve needs at least one control point");
  std::vector<eng::Vec3> out;
  // Still needed where NDEBUG removes the assert; a negative length also gives an empty curve.
  if (arrayToCurve.empty() || length < 0) return out;
  out.reserve(static_cast<size_t>(length) + 1);
  std::vector<eng::Vec3> p;
  const size_t n = arrayToCurve.size();
  for (int i = 0; i <= length; ++i) {
    // Length 0 yields the first control point alone and avoids dividing 0 by 0.
    float t = length == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(length);
    // A fresh copy for each sample, because the passes below overwrite p.
    p.assign(arrayToCurve.begin(), arrayToCurve.end());
    // De Casteljau's scheme: each pass blends neighbours until p[0] is the curve point. Values 0,
    // 10, 0 at t = 0.5 become 5, 5 and then 5. Ascending k keeps p[k + 1] unblended until it is
    // read.
    for (size_t j = n - 1; j >= 1; --j)
      for (size_t k = 0; k < j; ++k) p[k] = p[k] * (1 - t) + p[k + 1] * t;
    out.push_back(p[0]);
  }
  return out;
}

eng::Vec2 MathUtils::GetPointOnRect(float rectWidth, float rectHeight, float angle) {
  const float hw = rectWidth * 0.5f;
  const float hh = rectHeight * 0.5f;
  const float c = std::atan2(hh, rectWidth - hw);
  // Reverses the turning sense; the added turn covers angles down to -360. For a 200 by 100
  // rectangle, 315 degrees gives theta 45 degrees, x = 100 + 50 = 150 and y = 0, returned as (50,
  // -50).
  const float theta = (360.0f - std::fmod(angle + 360.0f, 360.0f)) * DEG_TO_RAD;
  // A y-down frame with the origin at the top-left corner.
  float x = rectWidth;
  // Both coordinates start on the far edges, so a branch sets only those that differ.
  float y = rectHeight;
  if (theta <= PI_F) {
    if (theta < PI_F / 2) {
      if (c > theta) {
        y = hh - hw * std::tan(theta);
      } else {
        x = hw + hh / std::tan(theta);
        y = 0;
      }
    } else if (theta < PI_F - c) {
      x = hw - hh / std::tan(PI_F - theta);
      y = 0;
    } else {
      y = hh - hw * std::tan(PI_F - theta);
      x = 0;
    }
  } else if (theta < 4.712389f) {
    float b = std::tan(theta - PI_F);
    if (theta < c + PI_F) {
      y = hh + hw * b;
      x = 0;
    } else {
      x = hw - hh / b;
    }
  } else if (theta < DOUBLE_PI - c) {
    x = hw + hh / std::tan(DOUBLE_PI - theta);
  } else {
    y = hh + hw * std::tan(DOUBLE_PI - theta);
  }
  return {x - hw, y - hh};
}

namespace {
// Clamps to [-limit, limit] without std::clamp's precondition (a negative limit gives the limit).
float Limit(float value, float limit) {
  // With limit -3 and value 1, max gives 3 and min then gives -3.
  return std::min(std::max(value, -limit), limit);
}
}  // namespace

void MathUtils::MoveWithAngle(eng::Rigidbody2D& body, float angleInDegress, float force) {
  body.SetPosition(body.position() + GetForceFromAngle(angleInDegress, force));
}

void MathUtils::AddForceWithAngle(eng::Rigidbody2D& body, float angleInDegress, float force) {
  body.AddForce(GetForceFromAngle(angleInDegress, force), eng::ForceMode2D::Force);
}

void MathUtils::LimitVelocity(eng::Rigidbody2D& body, float maxX, float maxY) {
  eng::Vec2 v = body.velocity();
  // Each axis is limited separately, so the direction can change: (10, 1) with limits of 5 becomes
  // (5, 1).
  body.SetVelocity({Limit(v.x, maxX), Limit(v.y, maxY)});
}

void MathUtils::LimitAngularVelocity(eng::Rigidbody2D& body, float max) {
  body.SetAngularVelocity(Limit(body.angularVelocity(), max));
}
