/*
 * Composes a capsule from two end circles and a rectangle between them, or from one circle when it
 * is too short for that. Either setter triggers a rebuild.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <cmath>

#include "engine/physics/ShapeBuilder.h"

namespace eng {

void CapsuleCollider2D::SetSize(Vec2 size) {
  _size = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  _direction = direction;
  ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(ShapeBuilder& builder) const {
  const bool vertical = _direction == CapsuleDirection2D::Vertical;
  const float width = std::fabs(vertical ? _size.x : _size.y);
  const float length = std::fabs(vertical ? _size.y : _size.x);
  const float r = width / 2;
  if (length <= width) {
    builder.Circle({0, 0}, r);
    return;
  }
  // With the default size 0.5 by 1, vertical, r is 0.25 and half is 0.25, so the circles reach
  // exactly to 0.5 above and below the centre.
  const float half = length / 2 - r;  // from the centre to each end circle's centre
  const Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
  const Vec2 side = vertical ? Vec2{1, 0} : Vec2{0, 1};
  builder.Circle(axis * half, r);
  builder.Circle(axis * -half, r);
  const Vec2 body[] = {axis * -half - side * r, axis * -half + side * r, axis * half + side * r,
                       axis * half - side * r};
  builder.Polygon(body);
}

}  // namespace eng
