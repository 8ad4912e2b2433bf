/*
 * Turns the barrel a limited step per running frame and launches copies of a template bullet along
 * the angle reached so far. Aiming stores that angle in _currAngle, and LaunchBullet reads it when
 * the clip's event arrives, so a shot follows the barrel and not the target. _stopped gates
 * aiming, firing and launching alike.
 */
#include "game/fighters/enemies/BossCannon.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/fighters/enemies/WeaponAim.h"
#include "game/framework/utils/MathUtils.h"

void BossCannon::OnStart() {
  Pauseable::OnStart();
  if (_bullet) _bullet->gameObject().SetActive(false);
}

void BossCannon::AutoAim() {
  if (_stopped) return;
  eng::GameObject* t = GetTarget();
  if (t == nullptr) return;
  eng::Vec3 aimPoint = t->transform().position() + _offset;
  float wanted = MathUtils::GetAngleToTargetInDegrees(transform().position2(), aimPoint.xy(), false);
  // The step scales with frame time: a frame of 1/60 s allows 12 degrees, so from 170 towards -170
  // the barrel goes to 182, kept as -178.
  SetCurrAngle(WeaponAim::TurnTowards(_currAngle, wanted, AIM_SPEED * eng::Time::deltaTime()));
}

eng::GameObject* BossCannon::GetTarget() const {
  if (_autoAim) {
    const eng::GameObject* boss = _creature ? &_creature->gameObject() : nullptr;
    if (Creature* c = Creature::GetClosestCreature(transform().position2(), boss, true)) {
      return &c->gameObject();
    }
  }
  return target.Get();
}

void BossCannon::SetCurrAngle(float angle) {
  _currAngle = angle;
  if (_rotatePart) _rotatePart->transform().SetRotation(angle);
}

void BossCannon::Fire() {
  if (_stopped || !_animation) return;
  _animation->Play(FIRE_CLIP);
}

void BossCannon::Stop() {
  _stopped = true;
  if (_animation) _animation->Stop();
}

void BossCannon::LaunchBullet() {
  if (_stopped) return;
  if (!_bullet) {
    eng::Debug::LogWarning("BossCannon \"" + gameObject().name + "\" has no bullet to launch");
    return;
  }
  // The template was switched off in OnStart, so the copy is given its parent and position before
  // it is activated and pushed.
  eng::GameObject* copy = eng::Instantiate(_bullet->gameObject());
  if (copy == nullptr) return;
  if (addBulletsToTransform) copy->transform().SetParent(&addBulletsToTransform->transform());
  eng::Vec3 at = _fakeBullet ? _fakeBullet->transform().position() : transform().position();
  copy->transform().SetPosition(at);
  copy->SetActive(true);
  if (auto* body = copy->GetComponent<eng::Rigidbody2D>()) {
    body->AddForce(MathUtils::GetForceFromAngle(_currAngle, _power), eng::ForceMode2D::Impulse);
  }
}

void BossCannon::FireParticles() {
  if (_particles) _particles->Play();
}

void BossCannon::PlaySoundFire() {
  if (_soundFire) _soundFire->Play();
}
