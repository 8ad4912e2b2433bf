/*
 * Drives a fighter's look and blinks. Each frame the direction to the closest other creature and
 * the object's own rotation are folded into one look value, which goes to both the body clip and
 * the animator. A countdown first drawn in OnStart triggers the regular blinks, and collisions add
 * hit blinks without touching that countdown.
 */
#include "game/fighters/effects/CreatureAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision2D.h"
#include "game/fighters/body/Creature.h"
#include "game/framework/utils/MathUtils.h"

void CreatureAnimation::Fields(eng::FieldVisitor& v) {
  v("_thisRigidbody", _thisRigidbody);
  v("_bodyAnimation", _bodyAnimation);
  v("_eyeAnimation", _eyeAnimation);
  v("animator", animator);
}

float CreatureAnimation::GetTimeToBlink() {
  return eng::Random::Range(2.0f, 4.0f);
}

void CreatureAnimation::OnStart() {
  Pauseable::OnStart();
  if (!_thisRigidbody) _thisRigidbody.Reset(gameObject().GetComponent<eng::Rigidbody2D>());
  _timeToBlink = GetTimeToBlink();
  // Speed 0 keeps the clip from advancing by itself, since LookAt sets its time directly.
  if (eng::Animation* body = _bodyAnimation.Get())
    if (eng::AnimationState* look = body->GetState(LOOK_CLIP)) look->SetSpeed(0);
}

void CreatureAnimation::UpdateWithPause() {
  if (Creature* other = Creature::GetClosestCreature(transform().position2(), &gameObject(), false))
    LookAt(other->gameObject());
  _timeToBlink -= deltaTime;
  if (_timeToBlink <= 0) {
    _timeToBlink = GetTimeToBlink();
    DoBlink();
  }
}

// Ratio 0 with angle 90 gives 0.75; ratio 0.25 with angle 90 sums to 1, which wraps to 0. The
// result is negative only for a negative ratio: -0.5 with angle 270 gives -0.25.
float CreatureAnimation::LookValue(float rotationRatio, float angleDegrees) {
  return std::fmod(rotationRatio + 1 - angleDegrees / 360, 1.0f);
}

void CreatureAnimation::LookAt(const eng::GameObject& target) {
  float angle =
      MathUtils::GetAngleToTargetInDegrees(transform().position2(), target.transform().position2(), false);
  angle = std::fmod(angle, 360.0f);
  // fmod keeps the sign, so -90 is still -90 here and becomes 270.
  if (angle < 0) angle += 360;
  const float look = LookValue(GetRotationRatio(), angle);
  if (eng::Animation* body = _bodyAnimation.Get())
    if (eng::AnimationState* state = body->GetState(LOOK_CLIP)) state->SetNormalizedTime(look);
  if (eng::Animator* a = animator.Get()) a->SetFloat(LOOK_PARAMETER, look);
}

float CreatureAnimation::GetRotationRatio() const {
  return std::fmod(transform().rotation(), 360.0f) / 360;
}

// One name serves as both clip name and animator trigger, so a fighter may have either player,
// both or neither.
void CreatureAnimation::Play(eng::Animation* clipPlayer, const char* name) {
  if (clipPlayer) clipPlayer->Play(name);
  if (eng::Animator* a = animator.Get()) a->SetTrigger(name);
}

void CreatureAnimation::DoBlink() {
  Play(_eyeAnimation.Get(), BLINK);
}

void CreatureAnimation::DoHitBlink() {
  Play(_eyeAnimation.Get(), HIT_BLINK);
}

void CreatureAnimation::OnCollisionEnter(const eng::Collision2D& collision) {
  const eng::Rigidbody2D* own = _thisRigidbody.Get();
  if (!collision.rigidbody() || !own) return;
  // Only the fighter's own speed counts, so a resting fighter struck by a fast body does not blink
  // unless its velocity already exceeds the limit.
  if (own->velocity().length() > HIT_BLINK_SPEED) DoHitBlink();
}
