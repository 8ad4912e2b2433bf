#pragma once
// Turns a collider's shapes, given in the collider's own space, into fixtures on a physics body:
// applies the collider's offset, the transform's scale and the collider's pose relative to the body.
// Degenerate shapes (too small, fewer than three distinct corners) are skipped with a logged warning
// naming the collider, never handed to the physics engine.
#include <span>

#include "engine/core/Math.h"

class b2Body;
class b2Shape;

namespace eng {

class Collider2D;

// The pose of a collider's space inside its body's space.
struct ColliderFrame {
  Vec2 origin;       // the collider object's position in body space
  float angle = 0;   // degrees, relative to the body
  Vec2 scale{1, 1};  // the collider object's world scale
};

class ShapeBuilder {
 public:
  ShapeBuilder(Collider2D& collider, b2Body& body, const ColliderFrame& frame, float density);

  void Circle(Vec2 center, float radius);
  // Any simple polygon, either winding; concave ones and those of more than eight corners are split
  // into triangles.
  void Polygon(std::span<const Vec2> points);
  // Separate two-sided segments joining consecutive points.
  void Edges(std::span<const Vec2> points);
  // A closed one-sided loop: each segment stops bodies on its right (looking from a point to the
  // next), so a loop wound clockwise keeps bodies inside it and one wound counter-clockwise keeps
  // them out. Fewer than three distinct points make no loop.
  void Loop(std::span<const Vec2> points);

  Vec2 ToBody(Vec2 local) const;
  float radiusScale() const;

 private:
  void Add(const b2Shape& shape);
  void ConvexPiece(std::span<const Vec2> bodyPoints);
  void Warn(const char* what) const;

  Collider2D& _collider;
  b2Body& _body;
  ColliderFrame _frame;
  float _density;
};

}  // namespace eng
