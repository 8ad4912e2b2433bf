/*
 * Keeps a polygon's corners, reports new ones through ShapeChanged and hands them to ShapeBuilder
 * for building.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace eng {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  _points = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& builder) const {
  builder.Polygon(_points);
}

}  // namespace eng
