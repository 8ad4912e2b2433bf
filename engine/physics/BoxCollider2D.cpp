/*
 * Describes the box to the shape builder as four corners at half the size from the centre,
 * rebuilding after a resize.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeBuilder.h"

namespace eng {

void BoxCollider2D::SetSize(Vec2 size) {
  _size = size;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) const {
  const float hx = _size.x / 2, hy = _size.y / 2;
  const Vec2 corners[] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  builder.Polygon(corners);
}

}  // namespace eng
