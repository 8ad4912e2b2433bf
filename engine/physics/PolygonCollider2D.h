#pragma once
// A simple polygon given by its corners (either winding, convex or not).
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
  ENG_TYPE(PolygonCollider2D, Collider2D)

  const std::vector<Vec2>& points() const { return _points; }
  void SetPoints(std::vector<Vec2> points);

  void Fields(FieldVisitor& v) { v("points", _points); }
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  std::vector<Vec2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace eng
