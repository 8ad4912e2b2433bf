/*
 * Turns contacts into pushes and received pushes into lost life and knock-back. OnCollisionEnter
 * filters the contact and computes the push from the recorded velocity, ResolveCollision starts
 * Deliver and shows the burst, and Deliver hands the push to the other side's
 * GetPushForceFromAnother, or applies it directly to a body without a PushForce. Life then changes
 * through TakeLife, regeneration and ResetLife, which announce it by events.
 */
#include "game/fighters/body/PushForce.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/enemies/Armour.h"
#include "game/fighters/body/CancelPushForce.h"
#include "game/fighters/effects/HitEffect.h"
#include "game/fighters/body/PushForceReceiver.h"
#include "game/framework/utils/MathUtils.h"
#include "game/world/effects/LevelHitFeedback.h"

void PushForce::Fields(eng::FieldVisitor& v) {
  v("_thisRigidbody", _thisRigidbody);
  v("_hitEffect", _hitEffect);
  v("color", color);
  v("multiplier", multiplier);
  v("cancelsOthers", cancelsOthers);
  v("useCollisionAngle", useCollisionAngle);
  v("magnitudeRatio", magnitudeRatio);
  v("stealStengthMultilplier", stealStengthMultilplier);
  v("_minLifeRatio", _minLifeRatio);
  v("_timeToRegenerateLife", _timeToRegenerateLife);
  v("_life", _life);
  v("_fullLife", _fullLife);
  v("_lifeToForceRatio", _lifeToForceRatio);
  v("canRegenerateStrength", canRegenerateStrength);
  v("onlyReceiveForceIfLifeRatioIsBelow", onlyReceiveForceIfLifeRatioIsBelow);
  v("ignoreOthersStrength", ignoreOthersStrength);
  v("canLoseLife", canLoseLife);
  v("luck", luck);
  v("armour", armour);
}

void PushForce::OnCreate() {
  // Captured here so that later changes to multiplier leave GetOriginalMultiplier at the starting
  // value.
  _originalMultiplier = multiplier;
  if (!_thisRigidbody) _thisRigidbody.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
}

void PushForce::OnStart() {
  Pauseable::OnStart();
  if (Armour* a = armour.Get()) {
    _hasArmor = true;
    a->ArmourGone.Add(this, &PushForce::OnArmourGone);
    // Remembers the armour actually subscribed to, so the handler is removed from that one even if
    // the armour field is changed later.
    _armourFollowed.Reset(a);
  }
}

void PushForce::OnDestroy() {
  if (Armour* a = _armourFollowed.Get()) a->ArmourGone.Remove(this, &PushForce::OnArmourGone);
  _armourFollowed.Reset();
  // The burst lives at the scene root; it goes with its fighter rather than pile up over a run.
  if (HitEffect* burst = _hitEffectInstance.Get()) eng::Destroy(&burst->gameObject());
  Pauseable::OnDestroy();
}

void PushForce::OnArmourGone() {
  _hasArmor = false;
  if (Armour* a = _armourFollowed.Get()) a->ArmourGone.Remove(this, &PushForce::OnArmourGone);
  _armourFollowed.Reset();
}

void PushForce::FixedUpdateWithPause() {
  if (auto* body = _thisRigidbody.Get()) _lastVelocity = body->velocity();
}

void PushForce::SetLife(float life) {
  // NoLife is not armed again here; after a death only ResetLife does that.
  _life = life;
  _fullLife = life;
  _timeToRegenerateLife = 6;
}

int PushForce::GetEnemyLevel() const {
  // A strength of 1 is level 1, 1.5 is level 2 and 2 is level 3.
  return static_cast<int>(std::nearbyint((stealStengthMultilplier - 1) * 2 + 1));
}

PushForce::Push PushForce::ComputePush(float angle) const {
  const eng::Vec2 v = _lastVelocity;
  const float speed = v.length();
  const float velocityAngle = MathUtils::GetAngleToTargetInDegrees(eng::Vec2{}, v, false);
  // 1 when moving straight at the other body, 0.5 when moving across, 0 when moving straight away.
  const float factor =
      useCollisionAngle ? 1 - std::fabs(eng::mathf::DeltaAngle(angle, velocityAngle)) / 180.0f : 1.0f;
  Push p;
  // With multiplier 1, magnitudeRatio 0.4 and factor 1, speed 10 gives 70 x (4 + 12) = 1120. The
  // second term does not depend on speed, so even a slow body pushes with about 840.
  p.force = factor * multiplier * 70 * (speed * magnitudeRatio + (1 - magnitudeRatio) * 20);
  // Unlike the force, this has no fixed part: speed 10 gives 0.35 with the same values, and the
  // cap of 1 is reached near speed 28.6.
  p.forceRatio = std::min(speed * 70 * multiplier * factor * 0.0005f, 1.0f);
  p.dir = v.x < 0 ? -1.0f : 1.0f;
  return p;
}

void PushForce::OnCollisionEnter(const eng::Collision2D& collision) {
  eng::Rigidbody2D* other = collision.rigidbody();
  eng::Rigidbody2D* own = _thisRigidbody.Get();
  if (!other || !own || other == own) return;
  eng::GameObject& otherObject = other->gameObject();
  if (otherObject.GetComponent<CancelPushForce>()) return;
  // Drops only the push from this side; the other body's push comes from its own contact report.
  if (auto* otherPush = otherObject.GetComponent<PushForce>(); otherPush && otherPush->cancelsOthers) return;
  const float angle = MathUtils::GetAngleToTargetInDegrees(own->position(), other->position(), false);
  const Push p = ComputePush(angle);
  ResolveCollision(collision, angle, p.force, p.forceRatio, p.dir);
}

void PushForce::ResolveCollision(const eng::Collision2D& collision, float angle, float force,
                                 float forceRatio, float) {
  // The body is held by a Ref because it may be destroyed before the routine resumes.
  StartRoutine(Deliver(eng::Ref<eng::Rigidbody2D>(collision.rigidbody()), angle, force, forceRatio));
  ShowHit(collision, forceRatio);
}

void PushForce::ShowHit(const eng::Collision2D& collision, float forceRatio) {
  if (!_hitEffect || collision.contactCount() == 0) return;
  // Also true when the earlier burst has been destroyed, in which case a new one is made. The
  // colour is set only at that moment, so later changes to color do not reach an existing burst.
  if (!_hitEffectInstance) {
    eng::GameObject* copy = eng::Instantiate(_hitEffect->gameObject(), eng::Vec3{0, 0, 0}, 0);
    _hitEffectInstance.Reset(copy ? copy->GetComponent<HitEffect>() : nullptr);
    if (HitEffect* made = _hitEffectInstance.Get()) made->color = color;
  }
  HitEffect* burst = _hitEffectInstance.Get();
  if (!burst) return;
  const eng::Vec2 at = collision.GetContact(0).point;
  burst->transform().SetPosition(eng::Vec3{at.x, at.y, 0});
  burst->forceRatio = forceRatio;
  burst->Fire();
}

eng::Routine PushForce::Deliver(eng::Ref<eng::Rigidbody2D> other, float angle, float force,
                                float forceRatio) {
  // Angle, force and ratio were fixed at the contact, while the strength multiplier and
  // ignoreOthersStrength are read after this wait.
  co_await eng::WaitPhysicsStep();
  eng::Rigidbody2D* body = other.Get();
  if (!body) co_return;
  eng::GameObject& target = body->gameObject();
  if (auto* push = target.GetComponent<PushForce>()) {
    push->GetPushForceFromAnother(angle, force, forceRatio, &gameObject(), stealStengthMultilplier,
                                  ignoreOthersStrength);
    // GetPushForceFromAnother already calls the target's receiver, so going on would apply the
    // push twice.
    co_return;
  }
  if (auto* receiver = target.GetComponent<PushForceReceiver>())
    receiver->ApplyForce(angle, _lastVelocity, force, forceRatio, &gameObject());
  // Looked up again, since the receiver's handlers may have destroyed the body.
  if ((body = other.Get())) body->AddForce(MathUtils::GetForceFromAngle(angle, force));
}

void PushForce::GetPushForceFromAnother(float angle, float force, float forceRatio, eng::GameObject* other,
                                        float hitStealStrengthMultiplier, bool ignoreStrength) {
  eng::Ref<eng::GameObject> otherRef(other);
  if (!_hasArmor) {
    if (canLoseLife && _fullLife > 0 && _lifeToForceRatio > 0) {
      // The share of full life this hit takes: force 1120 at strength 1 with life 100 and ratio 40
      // gives 620 / 4000 = 0.155, or 15.5 life. Forces up to IGNORE_FORCE give zero or less and
      // take nothing.
      const float r = (force - IGNORE_FORCE) * hitStealStrengthMultiplier / (_fullLife * _lifeToForceRatio);
      // No draw without luck, so a fighter without it leaves the random sequence untouched.
      const bool escaped = r > 0 && luck > 0 && eng::Random::value() < luck;
      LevelHitFeedback* feedback = r > 0 ? LevelHitFeedback::script() : nullptr;
      if (escaped) {
        if (feedback) feedback->Add(feedback->gfxToughSkin.Get(), transform().position());
      } else if (r > 0) {
        // Only hits above half of full life or below a tenth get a pop-up; those in between take
        // life without one.
        if (feedback && (r > 0.5f || r < 0.1f))
          feedback->Add(r > 0.5f ? feedback->gfxCritical.Get() : feedback->gfxToughSkin.Get(),
                        transform().position());
        TakeLife(r * _fullLife);
      }
    }
    if (auto* body = _thisRigidbody.Get()) {
      if (ignoreStrength) {
        body->AddForce(MathUtils::GetForceFromAngle(angle, force));
      } else {
        const float b = onlyReceiveForceIfLifeRatioIsBelow;
        // Read after TakeLife, so this hit's own loss already weakens the fighter. With b = 0.5
        // and q = 0.2, 0.6 of the force gets through; at no life all of it does, and above b none.
        const float q = GetLifeRatioRaw();
        if (b > 0 && q <= b) body->AddForce(MathUtils::GetForceFromAngle(angle, force) * ((b - q) / b));
      }
    }
  }
  // A handler above may have destroyed the pusher: pass it on only while it lives.
  ForceReceived.Invoke(angle, _lastVelocity, force, forceRatio, otherRef.Get());
  // Outside the armour test, so an armoured fighter still passes pushes to its receiver.
  if (auto* receiver = gameObject().GetComponent<PushForceReceiver>())
    receiver->ApplyForce(angle, _lastVelocity, force, forceRatio, otherRef.Get());
}

void PushForce::TakeLife(float amount) {
  if (amount <= 0) return;
  // Handlers still see the old life here, and the amount may exceed what is left: a hit of 15.5 on
  // 10 life reports 15.5.
  LifeLost.Invoke(amount / _fullLife, amount);
  _regenerateAfterX = REGENERATE_DELAY;
  _life = std::max(0.0f, _life - amount);
  // Regenerating from zero does not clear the flag, so a second fall to zero stays silent until
  // ResetLife.
  if (_life <= 0 && !_noLifeFired) {
    _noLifeFired = true;
    NoLife.Invoke();
  }
  LifeChanged.Invoke();
}

void PushForce::UpdateWithPause() {
  if (!canRegenerateStrength) return;
  // Each loss of life restarts this delay, and it runs down only while regeneration is enabled.
  _regenerateAfterX -= deltaTime;
  if (_regenerateAfterX > 0 || _timeToRegenerateLife <= 0) return;
  // A constant rate: full life 100 over 10 seconds restores 10 per second, whatever the current
  // life.
  const float amount = deltaTime * _fullLife / _timeToRegenerateLife;
  if (amount <= 0) return;
  _life = std::min(_fullLife, _life + amount);
  LifeChanged.Invoke();
}

void PushForce::ResetLife() {
  _noLifeFired = false;
  _life = _fullLife;
  LifeChanged.Invoke();
}
