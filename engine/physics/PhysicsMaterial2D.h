#pragma once
// Surface values of colliders, shared by reference from content. Contacts mix two materials the way
// the physics engine does: friction as the geometric mean, bounciness as the larger of the two.
#include "engine/core/Asset.h"

namespace eng {

class PhysicsMaterial2D : public Asset {
  ENG_TYPE(PhysicsMaterial2D, Asset)

  float friction = 0.4f;
  float bounciness = 0;

  void Fields(FieldVisitor& v) {
    v("friction", friction);
    v("bounciness", bounciness);
  }
};

}  // namespace eng
