#pragma once
// An axis-aligned box (in the object's space) of `size`, centred on the offset.
#include "engine/physics/Collider2D.h"

namespace eng {

class BoxCollider2D : public Collider2D {
  ENG_TYPE(BoxCollider2D, Collider2D)

  Vec2 size() const { return _size; }
  void SetSize(Vec2 size);

  void Fields(FieldVisitor& v) { v("size", _size); }
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  Vec2 _size{1, 1};
};

}  // namespace eng
