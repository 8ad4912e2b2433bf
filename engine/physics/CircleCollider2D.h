#pragma once
// A circle; scaled by the larger of the transform's two scale factors.
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
  ENG_TYPE(CircleCollider2D, Collider2D)

  float radius() const { return _radius; }
  void SetRadius(float radius);

  void Fields(FieldVisitor& v) { v("radius", _radius); }
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  float _radius = 0.5f;
};

}  // namespace eng
