/*
 * Keeps the points and the closed flag, announces each change through ShapeChanged, and gives the
 * points to ShapeBuilder as a loop or as open edges.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace eng {

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  ShapeChanged();
}

void EdgeCollider2D::SetClosed(bool closed) {
  _closed = closed;
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& builder) const {
  if (_closed)
    builder.Loop(_points);
  else
    builder.Edges(_points);
}

}  // namespace eng
