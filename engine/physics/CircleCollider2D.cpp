/*
 * Gives the shape builder one circle at the local origin, and rebuilds when the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace eng {

void CircleCollider2D::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& builder) const {
  builder.Circle({0, 0}, _radius);
}

}  // namespace eng
