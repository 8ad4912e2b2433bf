/*
 * Sets its push strength and its collision exceptions once at creation, then throws each body that
 * enters the trigger, independently of the push force component.
 */
#include "game/world/hazards/Swinger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/body/CharacterPushForce.h"
#include "game/framework/utils/MathUtils.h"
#include "game/world/hazards/Bullet.h"

void Swinger::ValidateContent(eng::ContentIssues& issues) {
  if (!_level) issues.Report("_level", "expected the enemy-level counter; it is not set");
}

void Swinger::OnCreate() {
  if (CharacterPushForce* push = gameObject().GetComponent<CharacterPushForce>())
    push->stealStengthMultilplier = Bullet::StrengthFromLevel(_level, *this);
  eng::Collider2D* own = gameObject().GetComponentInChildren<eng::Collider2D>(true);
  if (!own) return;
  // The search upwards includes this object as well, so the list can contain the swinger's own
  // collider, which must not be paired with itself.
  for (eng::Collider2D* other : gameObject().GetComponentsInParent<eng::Collider2D>(true))
    if (other != own) eng::Physics2D::IgnoreCollision(own, other);
}

void Swinger::OnTriggerEnter(eng::Collider2D& other) {
  eng::Rigidbody2D* body = other.attachedRigidbody();
  if (!body) return;
  // Without a handle the hazard's own position serves as the pivot.
  const eng::Vec2 pivot = _handle ? _handle->transform().position2() : transform().position2();
  // Aims at the touched collider's position, not the body's, so the direction depends on which
  // part was hit.
  const float angle = MathUtils::GetAngleToTargetInDegrees(pivot, other.transform().position2(), false);
  body->AddForce(MathUtils::GetForceFromAngle(angle, THROW_FORCE));
}
