#pragma once
// A capsule of `size`: a box with two half-circle ends on the long axis named by `direction`. A
// capsule no longer than it is wide is a circle.
#include "engine/physics/Collider2D.h"

namespace eng {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

class CapsuleCollider2D : public Collider2D {
  ENG_TYPE(CapsuleCollider2D, Collider2D)

  Vec2 size() const { return _size; }
  void SetSize(Vec2 size);
  CapsuleDirection2D direction() const { return _direction; }
  void SetDirection(CapsuleDirection2D direction);

  void Fields(FieldVisitor& v) {
    v("size", _size);
    v("direction", _direction);
  }
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  Vec2 _size{0.5f, 1};
  CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

}  // namespace eng

ENG_ENUM(eng::CapsuleDirection2D, {"Vertical", 0}, {"Horizontal", 1})
