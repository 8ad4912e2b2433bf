/*
 * Applies a radial push around the effect on top of the inherited countdown. OnStart finds the
 * player's collider, which UpdateWithPause then uses to leave the player out.
 */
#include "game/world/pickups/PowerupPush.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/framework/utils/MathUtils.h"

void PowerupPush::Fields(eng::FieldVisitor& v) {
  v("_mask", _mask);
  v("_radius", _radius);
}

void PowerupPush::OnStart() {
  PowerupEffect::OnStart();
  // The search goes up through the parents, so the effect must already be attached to the player
  // when it starts.
  _thisCollider.Reset(gameObject().GetComponentInParent<eng::Collider2D>());
}

void PowerupPush::UpdateWithPause() {
  PowerupEffect::UpdateWithPause();
  const eng::Vec2 from = transform().position2();
  eng::Collider2D* own = _thisCollider.Get();
  // Stays null without a collider or body; the comparison below then excludes nothing, since null
  // bodies are skipped before it.
  const eng::Rigidbody2D* ownBody = own ? own->attachedRigidbody() : nullptr;
  for (eng::Collider2D* collider : eng::Physics2D::OverlapCircleAll(from, _radius, _mask.value)) {
    if (collider == _thisCollider.Get()) continue;
    eng::Rigidbody2D* body = collider->attachedRigidbody();
    if (!body) continue;  // the mask is meant to select bodies only
    // Other colliders of the player's own body (its pickup trigger) would push the player itself.
    if (body == ownBody) continue;
    const float angle = MathUtils::GetAngleToTargetInDegrees(from, body->position(), false);
    // Applied per collider: a body with two colliders in the circle gets two pushes of 100 in the
    // frame.
    body->AddForce(MathUtils::GetForceFromAngle(angle, PUSH_FORCE));
  }
}
