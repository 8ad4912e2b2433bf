#pragma once
// Conversions between the engine's values and the physics engine's (internal to engine/physics).
#include <box2d/box2d.h>

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
class Collider2D;
}

namespace eng::b2convert {

// The collider a fixture belongs to; nullptr for the world's own fixtures.
inline Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

inline b2Vec2 B2(Vec2 v) {
  return {v.x, v.y};
}
inline Vec2 V2(b2Vec2 v) {
  return {v.x, v.y};
}
inline b2BodyType B2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

}  // namespace eng::b2convert
