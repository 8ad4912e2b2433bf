/*
 * Turns hold and release signals into pushes on the fighter's body. The signals only set flags;
 * UpdateWithPause acts on them, reading the aim, charging while held and pushing once after the
 * release. SetPowerMoveTime translates held time into a charge ratio and its events, and
 * ApplyMoveForce computes the force and plays the feedback. A dead fighter stops the whole update,
 * and Reset clears a hold so that no push follows from it.
 */
#include "game/fighters/enemies/ArrowMovement.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/fighters/controls/Controls.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/body/PushForce.h"
#include "game/fighters/controls/SwipeControls.h"
#include "game/economy/CountedObject.h"
#include "game/framework/utils/MathUtils.h"
#include "game/fighters/effects/PowerPunchEffect.h"
#include "game/framework/pause/PauseManager.h"
#include "game/sound/RandomSound.h"
#include "game/modes/Stat.h"
#include "game/progression/upgrades/CharacterUpgrades.h"

void ArrowMovement::Fields(eng::FieldVisitor& v) {
  v("controls", controls);
  v("_marker", _marker);
  v("_creature", _creature);
  v("_directHit", _directHit);
  v("_soundCharge", _soundCharge);
  v("_powerPunchEffect", _powerPunchEffect);
  v("_pushForce", _pushForce);
  v("enemyLevel", enemyLevel);
  v("upgrades", upgrades);
  v("_moves", _moves);
  v("inputsToIgnore", inputsToIgnore);
  v("swipeMarker", swipeMarker);
}

void ArrowMovement::OnStart() {
  Pauseable::OnStart();
  // Availability is read once, so a change to the upgrade after the start has no effect on this
  // fighter.
  _usePowerMove = upgrades && upgrades->powerPunch && upgrades->powerPunch->Available();
  if (Controls* c = controls.Get()) {
    c->Move.Add(this, &ArrowMovement::ReleaseMove);
    c->MoveStarted.Add(this, &ArrowMovement::BeginMove);
    swipeMarker = dynamic_cast<SwipeControls*>(c) != nullptr;
  }
  if (auto* marker = _marker.Get()) {
    // The marker is placed in world space every frame, so it must not also inherit the fighter's
    // motion and rotation.
    marker->transform().SetParent(nullptr, true);
    if (swipeMarker) marker->transform().SetLocalScale({0, 0});
  }
}

void ArrowMovement::OnDestroy() {
  if (Controls* c = controls.Get()) {
    c->Move.Remove(this, &ArrowMovement::ReleaseMove);
    c->MoveStarted.Remove(this, &ArrowMovement::BeginMove);
  }
  Pauseable::OnDestroy();
}

eng::Vec2 ArrowMovement::GetAimForce() const {
  return MathUtils::GetForceFromAngle(_aimAngle, 1);
}

eng::Rigidbody2D* ArrowMovement::Body() const {
  if (auto* push = _pushForce.Get(); push && push->GetRigidbody2D()) return push->GetRigidbody2D();
  return gameObject().GetComponent<eng::Rigidbody2D>();
}

bool ArrowMovement::FighterDead() const {
  const Creature* c = _creature.Get();
  return c && c->HasDied();
}

void ArrowMovement::BeginMove() {
  if (PauseManager* pm = PauseManager::script(); pm && pm->IsAllPaused()) return;
  _isDown = true;
  // Stays set after the release, so a press and release between two updates still yields a push,
  // with no charge.
  _wasPressed = true;
}

void ArrowMovement::ReleaseMove() {
  _isDown = false;
}

void ArrowMovement::SetPowerMoveTime(float t) {
  if (!_usePowerMove) return;
  float ratio = t / TIME_TO_EXECUTE_POWER_MOVE;
  if (ratio > 1 || ratio < 0) ratio = 1;
  // An unchanged ratio raises nothing, so holding on past a full charge does not repeat the done
  // event. Held for 0.25 s the ratio is 0.5; at 0.7 s it is capped at 1.
  if (ratio == _oldPowerMoveRatio) return;
  if (_oldPowerMoveRatio == 0 && ratio > 0) PowerMoveStartCharge.Invoke();
  if (ratio >= 1) PowerMoveDoneCharge.Invoke();
  // Stored after the start and done events but before the change event, so only listeners of the
  // latter read the new ratio.
  _powerMoveRatio = ratio;
  PowerMoveRatioChange.Invoke();
  _oldPowerMoveRatio = ratio;
}

void ArrowMovement::UpdateWithPause() {
  if (FighterDead()) return;
  if (const Controls* c = controls.Get()) _aimAngle = c->GetAngle();
  if (_isDown) {
    if (!_wasMarkerScaledAnimatedIn) {
      if (auto* marker = _marker.Get()) {
        eng::Tweens::KillTarget(*marker);
        marker->transform().SetLocalScale({1, 1});
      }
      _wasMarkerScaledAnimatedIn = true;
    }
    _downTime += deltaTime;
    SetPowerMoveTime(_downTime);
  } else if (_wasPressed) {
    // Copied first, because SetPowerMoveTime(0) below clears the charge that decides the kind of
    // push.
    const float r = _powerMoveRatio;
    _wasPressed = false;
    _wasMarkerScaledAnimatedIn = false;
    _downTime = 0;
    SetPowerMoveTime(0);
    // An ignored release still ends the hold and drops its charge, but it is not counted and
    // raises no Move.
    if (inputsToIgnore > 0) {
      --inputsToIgnore;
      return;
    }
    // Checked again because the ratio event raised above can run handlers that kill the fighter.
    if (FighterDead()) return;
    if (_moves) _moves->Add(1);
    PushForce* push = _pushForce.Get();
    if (r < 1) {
      _wasLastMovePowerMove = false;
      // Takes back the bonus of an earlier power move, which otherwise lasts until this point.
      if (push) push->multiplier = push->GetOriginalMultiplier();
      ApplyMoveForce(GetAimForce());
    } else {
      _wasLastMovePowerMove = true;
      const int step = upgrades && upgrades->powerPunch ? upgrades->powerPunch->CurrStep() : 0;
      const int enemy = enemyLevel ? enemyLevel->Amount() : 0;
      // Each upgrade step above the enemy level adds 0.1, up to 1. Step 7 against level 3 gives
      // 0.4; step 3 against level 5 gives 0.
      const float bonus =
          std::clamp(static_cast<float>(CountedObject::SaturatingSubtract(step, enemy)) * 0.1f, 0.0f, 1.0f);
      if (push) push->multiplier = push->GetOriginalMultiplier() + bonus;
      ApplyMoveForce(GetAimForce() * 2);
      PowerMove.Invoke();
    }
    Move.Invoke();
  }
  if (auto* marker = _marker.Get()) {
    const eng::Vec2 at = transform().position2() + GetAimForce() * 2;
    marker->transform().SetPosition(eng::Vec3{at.x, at.y, 0});
    marker->transform().SetRotation(_aimAngle);
  }
}

void ArrowMovement::ApplyMoveForce(eng::Vec2 f) {
  const float a = _aimAngle;
  if (auto* anim = _directHit.Get()) anim->Play("DirectHit");
  eng::Rigidbody2D* body = Body();
  if (body) {
    const eng::Vec2 v = body->velocity();
    const float d = eng::mathf::DeltaAngle(a, MathUtils::GetAngleFromVelocity(v));
    const float lifeRatio = _pushForce ? _pushForce->GetLifeRatio() : 1.0f;
    // Turning against the motion adds force in proportion to speed. At full life, a plain push
    // along the motion is 900; directly against a speed of 10 it is 900 x (1 + 1 x 10 x 0.04) =
    // 1260. At rest the angle has no effect, and half life halves the result.
    const eng::Vec2 force = f * 900 * (1 + std::fabs(d) / 180 * v.length() * 0.04f) * lifeRatio;
    body->AddForce(force);
    body->AddTorque(f.x * 10);
  }
  if (auto* marker = _marker.Get()) {
    // A punch still running from the previous push would keep writing the scale set below.
    eng::Tweens::KillTarget(*marker);
    if (!swipeMarker) {
      marker->transform().SetLocalScale({1, 1});
      eng::Tweens::PunchScale(*marker, {1.5f, 1.5f}, 0.3f, 10, 1);
    } else {
      marker->transform().SetLocalScale({0, 0});
      eng::Tweens::PunchScale(*marker, {2.5f, 2.5f}, 0.3f, 2, 0);
    }
  }
  if (RandomSound* sound = _soundCharge.Get()) sound->Play();
  if (PowerPunchEffect* flash = _powerPunchEffect.Get(); flash && totalTime - _previousMoveTime < QUICK_PUSH_TIME)
    flash->On();
  // Updated after the comparison above. The initial -1000 keeps the first push from counting as
  // quick.
  _previousMoveTime = totalTime;
}

void ArrowMovement::Reset() {
  _downTime = 0;
  SetPowerMoveTime(0);
  _isDown = false;
  _wasPressed = false;
}

void ArrowMovement::Died(Creature*, eng::Vec2) {
  Reset();
}

void ArrowMovement::ApplyPoison() {
  eng::Rigidbody2D* body = gameObject().GetComponent<eng::Rigidbody2D>();
  // Only the outermost poison saves and changes the gravity; nested ones just raise the depth. A
  // scale of 1 becomes -0.6.
  if (!body || _poisonDepth++ > 0) return;
  _gravityBeforePoison = body->gravityScale();
  body->SetGravityScale(_gravityBeforePoison * POISON_GRAVITY_FACTOR);
}

void ArrowMovement::RemovePoison() {
  eng::Rigidbody2D* body = gameObject().GetComponent<eng::Rigidbody2D>();
  if (_poisonDepth == 0) return;
  // The depth falls even without a body, and the saved gravity returns only with the last removal.
  if (--_poisonDepth > 0 || !body) return;
  body->SetGravityScale(_gravityBeforePoison);
}
