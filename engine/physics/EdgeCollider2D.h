#pragma once
// A line through `points`. Open, it is a row of two-sided segments (ground strips, walls). Closed
// (`closed`), it is a one-sided loop: a loop wound clockwise keeps bodies inside it (an arena ring),
// one wound counter-clockwise keeps them out; see ShapeBuilder::Loop.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

class EdgeCollider2D : public Collider2D {
  ENG_TYPE(EdgeCollider2D, Collider2D)

  const std::vector<Vec2>& points() const { return _points; }
  void SetPoints(std::vector<Vec2> points);
  bool closed() const { return _closed; }
  void SetClosed(bool closed);

  void Fields(FieldVisitor& v) {
    v("points", _points);
    v("closed", _closed);
  }
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  std::vector<Vec2> _points{{-0.5f, 0}, {0.5f, 0}};
  bool _closed = false;
};

}  // namespace eng
