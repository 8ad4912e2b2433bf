#pragma once
// The box variant: the box is as long as the line and `height` high.
#include "engine/physics/BoxCollider2D.h"
#include "game/world/placeholders/DrawPlaceholderCollider.h"

class DrawPlaceholderBoxCollider : public DrawPlaceholderCollider {
  ENG_TYPE_NS(DrawPlaceholderBoxCollider, DrawPlaceholderCollider, "Tarnwick.Placeholder")

  eng::Ref<eng::BoxCollider2D> _boxCollider;
  void Fields(eng::FieldVisitor& v) { v("_boxCollider", _boxCollider); }

  void SetSize() override;
};
