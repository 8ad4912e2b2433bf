/*
 * Turns the first collision into one OnDied call and the end of its object; the flag is set before
 * listeners run, so a further collision returns at once.
 */
#include "game/fighters/body/DeathDetection.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"

void DeathDetection::OnCollisionEnter(const eng::Collision2D& collision) {
  if (_fired) return;
  _fired = true;
  const eng::Vec2 point =
      collision.contactCount() > 0 ? collision.GetContact(0).point : transform().position2();
  OnDied.Invoke(point);
  eng::Destroy(&gameObject());
}
