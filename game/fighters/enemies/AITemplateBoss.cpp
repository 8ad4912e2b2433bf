/*
 * Layers the boss rules over the enemy base: every lifecycle override runs AITemplate's version
 * first and then adds to it. Creation raises the level and derives life and strength from it, and
 * start hooks the boss to its armour. From then on two flows run side by side: armour events go
 * straight to the animator, while each living frame senses through the base and then applies the
 * ground-keeping forces.
 */
#include "game/fighters/enemies/AITemplateBoss.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "game/fighters/enemies/Armour.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/fighters/body/PushForce.h"
#include "game/modes/Stat.h"

void AITemplateBoss::Fields(eng::FieldVisitor& v) {
  v("statBossesKilled", statBossesKilled);
  v("statThisBossKills", statThisBossKills);
  v("_tryToStayOnGround", _tryToStayOnGround);
  v("groundingForce", groundingForce);
  v("stayOnLandForce", stayOnLandForce);
  v("armour", armour);
}

void AITemplateBoss::Methods(eng::MethodTable<AITemplateBoss>& m) {
  m.Add("TryToStayOnGround", &AITemplateBoss::TryToStayOnGround);
  m.Add("StopTryToStayOnGround", &AITemplateBoss::StopTryToStayOnGround);
}

void AITemplateBoss::OnCreate() {
  AITemplate::OnCreate();
  // The base call has already fixed the level, so the raise must come after it and before life is
  // derived. A drawn level of 4 becomes 5, giving life 5 x 20 + 40 = 140 and a strength multiplier
  // of 4 x 0.5 / 15 + 1, about 1.13.
  level = level + 1;
  if (PushForce* push = pushForce.Get()) {
    push->SetLife(static_cast<float>(level) * 20 + 40);
    push->stealStengthMultilplier = static_cast<float>(level - 1) * 0.5f / 15 + 1;
  }
  // The armour first reports after a break, so the full ratio has to be written here.
  if (eng::Animator* a = animator.Get()) a->SetFloat(ARMOUR_RATIO_PARAMETER, 1);
}

void AITemplateBoss::OnStart() {
  AITemplate::OnStart();
  if (Armour* a = armour.Get()) {
    a->ArmourChanged.Add(this, &AITemplateBoss::OnArmourChanged);
    a->ArmourGone.Add(this, &AITemplateBoss::OnArmourGone);
    // Remembers which armour was subscribed, so OnDestroy unsubscribes from that one even if
    // `armour` is changed later.
    _subscribed.Reset(a);
  } else {
    eng::Debug::LogError("AITemplateBoss " + gameObject().name +
                         ": no armour; set the boss's `armour` in its template.");
  }
}

void AITemplateBoss::OnDestroy() {
  AITemplate::OnDestroy();
  if (Armour* a = _subscribed.Get()) {
    a->ArmourChanged.Remove(this, &AITemplateBoss::OnArmourChanged);
    a->ArmourGone.Remove(this, &AITemplateBoss::OnArmourGone);
  }
  _subscribed.Reset();
}

void AITemplateBoss::UpdateWhileAlive() {
  AITemplate::UpdateWhileAlive();
  if (!_tryToStayOnGround) return;
  GroundingForce(groundingForce);
  // The interval of 0.1 allows at most ten ledge pushes per second of sensing time.
  StayOnLand(stayOnLandForce, 0.1f, true);
}

void AITemplateBoss::Died(eng::Vec2 pos) {
  // Read before the base call, which may mark the creature dead. A repeated Died still reaches the
  // base but counts no second kill.
  const bool wasDead = hasDied;
  AITemplate::Died(pos);
  if (wasDead) return;
  const PlayerController* controller = PlayerController::script();
  const Player* player = controller ? controller->GetPlayer() : nullptr;
  // Only a player known to be dead blocks the count; a missing controller or player does not.
  if (player && player->HasDied()) return;
  if (statBossesKilled) statBossesKilled->Add(1);
  if (statThisBossKills) statThisBossKills->Add(1);
}

void AITemplateBoss::TryToStayOnGround() {
  eng::Debug::Log("AITemplateBoss.TryToStayOnGround();");
  _tryToStayOnGround = true;
}

void AITemplateBoss::StopTryToStayOnGround() {
  eng::Debug::Log("AITemplateBoss.StopTryToStayOnGround();");
  _tryToStayOnGround = false;
}

void AITemplateBoss::OnArmourChanged() {
  const Armour* a = _subscribed.Get();
  // The armour lowers its count before it reports, so the first break of four parts writes 0.75
  // here.
  if (eng::Animator* anim = animator.Get(); anim && a) anim->SetFloat(ARMOUR_RATIO_PARAMETER, a->Ratio());
}

void AITemplateBoss::OnArmourGone() {
  // ArmourChanged comes before this event, so the ratio parameter is already 0 when the trigger is
  // set.
  if (eng::Animator* anim = animator.Get()) anim->SetTrigger(ARMOUR_GONE_TRIGGER);
}

void AITemplateBoss::ValidateContent(eng::ContentIssues& issues) {
  if (!armour) issues.Report("armour", "expected the boss's armour; a boss needs one");
}
