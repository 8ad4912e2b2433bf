/*
 * Switches and steers one laser, lunges, and hits everyone around the boss, each as a move that
 * clips call by name. The laser moves do nothing when the reference is empty, and the on and off
 * moves also stop working once hasDied is set, so a clip still running can't relight the laser
 * after death. Poison and throw both take their victims from OthersAround.
 */
#include "game/fighters/enemies/AIBoss3.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/effects/PoisonReceiver.h"
#include "game/world/hazards/Laser.h"

void AIBoss3::Fields(eng::FieldVisitor& v) {
  v("laser", laser);
  v("poisonMask", poisonMask);
}

void AIBoss3::Methods(eng::MethodTable<AIBoss3>& m) {
  m.Add("Charge", &AIBoss3::Charge);
  m.Add("TurnOnLaser", &AIBoss3::TurnOnLaser);
  m.Add("TurnOffLaser", &AIBoss3::TurnOffLaser);
  m.Add("LaserModeRotate", &AIBoss3::LaserModeRotate);
  m.Add("LaserModeAim", &AIBoss3::LaserModeAim);
  m.Add("ApplyPoisonToAll", &AIBoss3::ApplyPoisonToAll);
  m.Add("ThrowToTheGround", &AIBoss3::ThrowToTheGround);
}

void AIBoss3::ValidateContent(eng::ContentIssues& issues) {
  AITemplateBoss::ValidateContent(issues);
  if (!laser) issues.Report("laser", "expected the boss's laser");
}

void AIBoss3::OnStart() {
  AITemplateBoss::OnStart();
  TryToStayOnGround();
  // Set after TryToStayOnGround, so 2000 stands whatever that call leaves in the field.
  stayOnLandForce = 2000;
  if (Laser* l = laser.Get()) {
    l->TurnOff();
    // The laser's target is chosen once, here, and is empty when no creature is found; the mode
    // moves leave it alone.
    Creature* nearest = Creature::GetClosestCreature(transform().position2(), &gameObject(), true);
    l->target.Reset(nearest ? &nearest->gameObject() : nullptr);
  }
}

void AIBoss3::Died(eng::Vec2 pos) {
  AITemplateBoss::Died(pos);
  // Goes to the laser directly, because TurnOffLaser ignores its call once hasDied is set.
  if (Laser* l = laser.Get()) l->TurnOff();
}

void AIBoss3::TurnOnLaser() {
  if (Laser* l = laser.Get(); l && !hasDied) l->TurnOn();
}

void AIBoss3::TurnOffLaser() {
  if (Laser* l = laser.Get(); l && !hasDied) l->TurnOff();
}

// Force and movement mode change together, 150 here and 75 for aiming, so neither mode runs on the
// other's force. Neither move switches the laser on.
void AIBoss3::LaserModeRotate() {
  if (Laser* l = laser.Get()) {
    l->force = 150;
    l->movementMode = Laser::MovementMode::Rotate;
  }
}

void AIBoss3::LaserModeAim() {
  if (Laser* l = laser.Get()) {
    l->force = 75;
    l->movementMode = Laser::MovementMode::Aim;
  }
}

void AIBoss3::Charge() {
  if (!Grounded()) return;
  const float d = GetXDirectionToTarget();
  // Standing on the ground is not enough: there must also be ground 3 units ahead on the target's
  // side.
  if (GetGroundHit({d * 3, 0}, eng::Physics2D::INFINITE_DISTANCE)) AddOwnForce({d * 2000, 2000});
}

std::vector<eng::Collider2D*> AIBoss3::OthersAround() const {
  std::vector<eng::Collider2D*> out;
  const eng::Rigidbody2D* own = thisRigidbody.Get();
  for (eng::Collider2D* c : GetWithinArea(AREA_RADIUS, poisonMask)) {
    eng::Rigidbody2D* body = c->attachedRigidbody();
    // Dropping colliders without a body lets ThrowToTheGround use attachedRigidbody() unchecked.
    // Comparing bodies, not colliders, leaves out every collider attached to the boss's own body.
    if (body && body != own) out.push_back(c);
  }
  return out;
}

void AIBoss3::ApplyPoisonToAll() {
  for (eng::Collider2D* c : OthersAround())
    if (PoisonReceiver* r = c->gameObject().GetComponent<PoisonReceiver>()) r->Apply();
}

void AIBoss3::ThrowToTheGround() {
  for (eng::Collider2D* c : OthersAround()) c->attachedRigidbody()->AddForce({0, -500});
}
