/*
 * Replaces the base class's start values with the tutorial's own and gives clips a single move,
 * Charge. The base OnStart has to run first so that the values set here are the ones that stand.
 */
#include "game/fighters/enemies/AIBossTutorial.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/body/PushForce.h"

void AIBossTutorial::Methods(eng::MethodTable<AIBossTutorial>& m) { m.Add("Charge", &AIBossTutorial::Charge); }

void AIBossTutorial::OnStart() {
  AITemplateBoss::OnStart();
  stayOnLandForce = 0;
  groundingForce = 0;
  if (PushForce* push = pushForce.Get()) {
    push->SetLife(20);
    push->stealStengthMultilplier = 1;
  }
}

void AIBossTutorial::Charge() {
  eng::Rigidbody2D* body = thisRigidbody.Get();
  if (!body) return;
  const float d = GetXDirectionToTarget();
  const eng::Vec2 force{d * 1500, 300};
  // A target under 3 units away vertically and under 7 across is charged without a ground probe.
  // Both paths use the same force, (-1500, 300) for d = -1.
  if (GetDistYToTarget() < 3 && GetDistXToTarget() < 7) {
    body->AddForce(force);
    return;
  }
  if (GetGroundHit({d * 10, 0}, eng::Physics2D::INFINITE_DISTANCE)) body->AddForce(force);
}
