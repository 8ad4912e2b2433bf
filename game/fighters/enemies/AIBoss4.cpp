/*
 * Relays clip events to the cannon and adds a charge of the boss's own. OnStart gives the cannon
 * the boss's original parent as the place for its bullets and turns auto-aim off, so aiming starts
 * from a known state. Without a cannon those moves do nothing, while the charge still works.
 */
#include "game/fighters/enemies/AIBoss4.h"

#include "engine/physics/Physics2D.h"
#include "game/fighters/enemies/BossCannon.h"

void AIBoss4::Fields(eng::FieldVisitor& v) {
  v("_cannon", _cannon);
  v("xPower", xPower);
  v("yPower", yPower);
}

void AIBoss4::Methods(eng::MethodTable<AIBoss4>& m) {
  m.Add("Charge1", &AIBoss4::Charge1);
  m.Add("EnableAutoAim", &AIBoss4::EnableAutoAim);
  m.Add("DisableAutoAim", &AIBoss4::DisableAutoAim);
  m.Add("FireCannon", &AIBoss4::FireCannon);
}

void AIBoss4::ValidateContent(eng::ContentIssues& issues) {
  AITemplateBoss::ValidateContent(issues);
  if (!_cannon) issues.Report("_cannon", "expected the boss's cannon");
}

void AIBoss4::OnStart() {
  AITemplateBoss::OnStart();
  if (BossCannon* c = _cannon.Get()) {
    c->addBulletsToTransform.Reset(originalParent());
    c->DisableAutoAim();
  }
}

void AIBoss4::Died(eng::Vec2 pos) {
  AITemplateBoss::Died(pos);
  if (BossCannon* c = _cannon.Get()) c->Stop();
}

void AIBoss4::Charge1() {
  // Both limits must hold: a target 6 units across but 4 up gets no charge.
  if (!(GetDistYToTarget() < 3 && GetDistXToTarget() < 7)) return;
  const float d = GetXDirectionToTarget();
  // The ground probe at 10 units lies beyond the farthest target let through above. With the
  // default powers and d = -1 the force is (-2500, 500).
  if (GetGroundHit({d * 10, 0}, eng::Physics2D::INFINITE_DISTANCE)) AddOwnForce({xPower * d, yPower});
}

void AIBoss4::EnableAutoAim() {
  if (BossCannon* c = _cannon.Get()) c->EnableAutoAim();
}

void AIBoss4::DisableAutoAim() {
  if (BossCannon* c = _cannon.Get()) c->DisableAutoAim();
}

void AIBoss4::FireCannon() {
  if (BossCannon* c = _cannon.Get()) c->Fire();
}
