#pragma once
// Surface values of colliders, shared by reference from content. Contacts mix two materials the way
// the physics engine does: friction as the geometric mean, bounciness as the larger of the two;
// unless either material multiplies its bounciness, then the contact bounces by the product of the
// two (a collider without a material counts bounciness 0, so it takes the bounce out of the contact).
// Multiplying lets a family of bodies bounce off each other, each by its own measure, without
// bouncing off everything else.
#include "engine/core/Asset.h"

namespace eng {

class Collider2D;

enum class BounceCombine { Maximum = 0, Multiply = 1 };

class PhysicsMaterial2D : public Asset {
  ENG_TYPE(PhysicsMaterial2D, Asset)

  float friction = 0.4f;
  float bounciness = 0;
  BounceCombine bounceCombine = BounceCombine::Maximum;

  void Fields(FieldVisitor& v) {
    v("friction", friction);
    v("bounciness", bounciness);
    v("bounceCombine", bounceCombine);
  }

  // The bounciness of a contact between the two colliders.
  static float MixBounciness(const Collider2D& a, const Collider2D& b);
};

}  // namespace eng

ENG_ENUM(eng::BounceCombine, {"Maximum", 0}, {"Multiply", 1})
