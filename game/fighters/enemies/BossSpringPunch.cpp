/*
 * Keeps a part turned towards the nearest creature and, on the clip's event, pushes the glove with
 * one impulse. Turning and punching share the target search and _offset but not the angle. Once
 * _stopped is set, both do nothing.
 */
#include "game/fighters/enemies/BossSpringPunch.h"

#include "engine/core/Time.h"
#include "game/fighters/enemies/WeaponAim.h"
#include "game/framework/utils/MathUtils.h"

Creature* BossSpringPunch::ClosestTarget() const {
  const eng::GameObject* boss = _creature ? &_creature->gameObject() : nullptr;
  return Creature::GetClosestCreature(transform().position2(), boss, true);
}

void BossSpringPunch::Aim() {
  if (_stopped) return;
  Creature* c = ClosestTarget();
  // With nobody to aim at, the part keeps its last angle.
  if (c == nullptr) return;
  eng::Vec3 aimPoint = c->transform().position() + _offset;
  float wanted = MathUtils::GetAngleToTargetInDegrees(transform().position2(), aimPoint.xy(), false);
  _currAngle = WeaponAim::TurnTowards(_currAngle, wanted, AIM_SPEED * eng::Time::deltaTime());
  if (_rotatePart) _rotatePart->transform().SetRotation(_currAngle);
}

void BossSpringPunch::Fire() {
  if (_stopped || !_animation) return;
  _animation->Play();
}

void BossSpringPunch::Stop() {
  _stopped = true;
  if (_animation) _animation->Stop();
}

void BossSpringPunch::FireGlove() {
  if (_stopped) return;
  Creature* c = ClosestTarget();
  if (c == nullptr || !_glove) return;
  eng::Vec3 aimPoint = c->transform().position() + _offset;
  // Measured afresh at the moment of the punch, so a part still lagging behind in its turn does
  // not send the glove astray.
  float angle = MathUtils::GetAngleToTargetInDegrees(transform().position2(), aimPoint.xy(), false);
  _glove->AddForce(MathUtils::GetForceFromAngle(angle, _power), eng::ForceMode2D::Impulse);
}

void BossSpringPunch::FireParticles() {
  if (_particles) _particles->Play();
}

void BossSpringPunch::PlaySoundFire() {
  if (_soundFire) _soundFire->Play();
}
