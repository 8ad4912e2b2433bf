/*
 * Settles how strongly two touching colliders bounce: one material set to Multiply is enough to
 * switch from the larger value to the product.
 */
#include "engine/physics/PhysicsMaterial2D.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"

namespace eng {

float PhysicsMaterial2D::MixBounciness(const Collider2D& a, const Collider2D& b) {
  const PhysicsMaterial2D* ma = a.sharedMaterial();
  const PhysicsMaterial2D* mb = b.sharedMaterial();
  const bool multiply = (ma && ma->bounceCombine == BounceCombine::Multiply) ||
                        (mb && mb->bounceCombine == BounceCombine::Multiply);
  // Values 0.5 and 0.8 give 0.4 multiplied, otherwise 0.8.
  return multiply ? a.bounciness() * b.bounciness() : std::max(a.bounciness(), b.bounciness());
}

}  // namespace eng
