/*
 * Tests the object against the scene's circle and, while it is outside, adds a spring-like
 * sideways force to the body found at start.
 */
#include "game/world/props/KeepInsideMask.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/world/props/MaskContainer.h"

void KeepInsideMask::OnStart() {
  if (!thisRigidbody) thisRigidbody.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
}

void KeepInsideMask::OnUpdate() {
  MaskContainer* mask = MaskContainer::script();
  if (!mask) {
    if (!_reportedNoMask)
      eng::Debug::LogError("KeepInsideMask on " + gameObject().name + " needs a MaskContainer in the scene");
    _reportedNoMask = true;
    return;
  }
  if (mask->IsInsideMask(gameObject())) return;
  if (eng::Rigidbody2D* body = thisRigidbody.Get()) body->AddForce(GetForce());
}

eng::Vec2 KeepInsideMask::GetForce() const {
  MaskContainer* mask = MaskContainer::script();
  if (!mask) return {};
  // With the centre at x = 0, an object at x = 12 gets -24. The clamp takes over once the
  // horizontal gap exceeds 150 units.
  const float f =
      std::clamp((mask->transform().position2().x - transform().position2().x) * 2.0f, -MAX_FORCE, MAX_FORCE);
  return {f, 0};
}
