/*
 * Turns a collider's outline into Box2D fixtures on a given body. Points are moved into the body's
 * space with scale applied, so size, winding and convexity are judged on what Box2D will get.
 * Polygon passes a small convex outline on whole and cuts others into triangles. Add makes each
 * fixture and records it on the collider, where PhysicsWorld finds it for removal.
 */
#include "engine/physics/ShapeBuilder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"

namespace eng {

using b2convert::B2;
using b2convert::V2;

namespace {
constexpr float MIN_AREA = b2_linearSlop * b2_linearSlop;

// Positive for counter-clockwise corners: the unit square gives 1, and -1 when reversed.
float SignedArea(std::span<const Vec2> p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += Vec2::Cross(p[i], p[(i + 1) % p.size()]);
  return a / 2;
}

// Drops points closer than the physics engine's tolerance to the previous kept one (and the last
// when it closes onto the first).
std::vector<Vec2> Distinct(std::vector<Vec2> p, bool closed) {
  std::vector<Vec2> out;
  // Measured from the last kept point, so small steps add up: at a slop of 0.005, of x = 0, 0.003
  // and 0.006 the middle one goes and the last stays.
  for (Vec2 v : p)
    if (out.empty() || Vec2::Distance(out.back(), v) > b2_linearSlop) out.push_back(v);
  while (closed && out.size() > 1 && Vec2::Distance(out.back(), out.front()) <= b2_linearSlop) out.pop_back();
  return out;
}

bool IsConvexCcw(std::span<const Vec2> p) {
  for (size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    // Corners in a straight line pass as convex.
    if (Vec2::Cross(b - a, c - b) < 0) return false;
  }
  return true;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Points on the border count as inside, so an ear that touches another corner is not cut.
  return Vec2::Cross(b - a, p - a) >= 0 && Vec2::Cross(c - b, p - b) >= 0 && Vec2::Cross(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon. False when no ear is left (self-crossing).
bool Triangulate(std::vector<Vec2> p, std::vector<std::array<Vec2, 3>>& out) {
  // Each pass cuts one corner, so a full run on n corners gives n - 2 triangles.
  while (p.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < p.size() && !clipped; ++i) {
      // Adding the size before subtracting keeps the unsigned index from wrapping below 0.
      size_t ia = (i + p.size() - 1) % p.size(), ic = (i + 1) % p.size();
      Vec2 a = p[ia], b = p[i], c = p[ic];
      if (Vec2::Cross(b - a, c - b) <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (size_t j = 0; j < p.size() && empty; ++j)
        if (j != ia && j != i && j != ic && InTriangle(p[j], a, b, c)) empty = false;
      if (!empty) continue;
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) return false;
  }
  if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
  return true;
}

}  // namespace

ShapeBuilder::ShapeBuilder(Collider2D& collider, b2Body& body, const ColliderFrame& frame, float density)
    : _collider(collider), _body(body), _frame(frame), _density(density) {}

Vec2 ShapeBuilder::ToBody(Vec2 local) const {
  // Offset, scale, turn, then shift: local (1, 0) with offset (1, 0), scale (2, 2), angle 90 and
  // origin (3, 0) goes through (4, 0) and (0, 4) to (3, 4).
  return _frame.origin + Vec2::Scale(local + _collider.offset(), _frame.scale).Rotated(_frame.angle);
}

float ShapeBuilder::radiusScale() const {
  // A circle cannot become an ellipse, so the larger axis counts: scale (2, -3) gives 3.
  return std::max(std::fabs(_frame.scale.x), std::fabs(_frame.scale.y));
}

void ShapeBuilder::Warn(const char* what) const {
  Debug::LogWarning(_collider.GetType().name + " on " + _collider.gameObject().name + ": " + what +
                    "; the shape is left out");
}

void ShapeBuilder::Add(const b2Shape& shape) {
  b2FixtureDef def;
  def.shape = &shape;
  def.density = _density;
  def.friction = _collider.friction();
  def.restitution = _collider.bounciness();
  def.isSensor = _collider.isTrigger();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&_collider);
  // CreateFixture copies the shape, so callers may pass one from the stack.
  _collider._fixtures.push_back(_body.CreateFixture(&def));
}

void ShapeBuilder::Circle(Vec2 center, float radius) {
  const float r = std::fabs(radius) * radiusScale();
  if (!(r > b2_linearSlop) || !std::isfinite(r)) return Warn("a circle too small to collide");
  b2CircleShape s;
  s.m_p = B2(ToBody(center));
  s.m_radius = r;
  Add(s);
}

void ShapeBuilder::ConvexPiece(std::span<const Vec2> p) {
  if (SignedArea(p) < MIN_AREA) return Warn("a polygon piece without area");
  // Holds because callers pass a triangle or an outline already checked against this limit.
  b2Vec2 v[b2_maxPolygonVertices];
  for (size_t i = 0; i < p.size(); ++i) v[i] = B2(p[i]);
  b2PolygonShape s;
  s.Set(v, static_cast<int32>(p.size()));
  Add(s);
}

void ShapeBuilder::Polygon(std::span<const Vec2> points) {
  std::vector<Vec2> p;
  for (Vec2 v : points) p.push_back(ToBody(v));
  p = Distinct(std::move(p), true);
  if (p.size() < 3) return Warn("a polygon of fewer than three distinct corners");
  float area = SignedArea(p);
  if (!(std::fabs(area) >= MIN_AREA)) return Warn("a polygon without area");
  // Done after the move to body space, because a mirroring scale such as (-1, 1) turns the winding
  // over.
  if (area < 0) std::reverse(p.begin(), p.end());
  if (p.size() <= static_cast<size_t>(b2_maxPolygonVertices) && IsConvexCcw(p)) return ConvexPiece(p);
  std::vector<std::array<Vec2, 3>> triangles;
  if (!Triangulate(p, triangles)) Warn("a polygon whose sides cross");
  for (auto& t : triangles) ConvexPiece(t);
}

void ShapeBuilder::Edges(std::span<const Vec2> points) {
  std::vector<Vec2> p;
  for (Vec2 v : points) p.push_back(ToBody(v));
  p = Distinct(std::move(p), false);
  if (p.size() < 2) return Warn("an edge of fewer than two distinct points");
  // Three points give two segments; the last point is not joined to the first.
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    b2EdgeShape s;
    s.SetTwoSided(B2(p[i]), B2(p[i + 1]));
    Add(s);
  }
}

void ShapeBuilder::Loop(std::span<const Vec2> points) {
  std::vector<Vec2> p;
  for (Vec2 v : points) p.push_back(ToBody(v));
  p = Distinct(std::move(p), true);
  if (p.size() < 3) return Warn("a closed edge of fewer than three distinct points");
  // A mirroring scale turns the winding over; keep the side the content meant.
  if (_frame.scale.x * _frame.scale.y < 0) std::reverse(p.begin(), p.end());
  std::vector<b2Vec2> v;
  for (Vec2 q : p) v.push_back(B2(q));
  b2ChainShape s;
  // CreateLoop joins the last point to the first itself and copies the vertices, so v may go out
  // of scope.
  s.CreateLoop(v.data(), static_cast<int32>(v.size()));
  Add(s);
}

}  // namespace eng
