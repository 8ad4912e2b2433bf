/*
 * A new contact is turned into a push in two steps: the line from the anchor to the touched object
 * gives an angle, and the angle with `_power` gives the force.
 */
#include "game/fighters/body/SpringPunchForce.h"

#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/framework/utils/MathUtils.h"

void SpringPunchForce::OnCollisionEnter(const eng::Collision2D& collision) {
  eng::Rigidbody2D* body = collision.rigidbody();
  if (body == nullptr) return;
  eng::Vec2 from = _anchor ? _anchor->transform().position2() : transform().position2();
  eng::GameObject* other = collision.gameObject();
  // Object positions set the direction; the contact point plays no part.
  eng::Vec2 to = (other ? other->transform() : body->transform()).position2();
  float angle = MathUtils::GetAngleToTargetInDegrees(from, to, false);
  body->AddForce(MathUtils::GetForceFromAngle(angle, _power));
}
