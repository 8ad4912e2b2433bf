/*
 * Each physics step first moves the angle for the current mode, then, while on, casts along it and
 * sets beam length, sparks and hum from the result. OnCreate has to run before that, because it
 * captures the template scale and volume that the later writes rely on. TurnOff and TurnOn open
 * and close the casting and set the visuals and sound themselves, as no cast does it while off.
 */
#include "game/world/hazards/Laser.h"

#include <cmath>

#include "engine/audio/SoundSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/utils/MathUtils.h"

void Laser::Fields(eng::FieldVisitor& v) {
  v("_rotationPerSecond", _rotationPerSecond);
  v("_cannon", _cannon);
  v("_mask", _mask);
  v("_ray", _ray);
  v("_particles", _particles);
  v("force", force);
  v("_currAngle", _currAngle);
  v("_aimSpeed", _aimSpeed);
  v("movementMode", movementMode);
  v("_particlesInUse", _particlesInUse);
  v("_raySound", _raySound);
  v("_rayVolumeOnHit", _rayVolumeOnHit);
  v("target", target);
  v("_isOn", _isOn);
}

void Laser::OnCreate() {
  if (_ray) {
    // The template's y scale is the width for every cast and redraw; its x scale is the length
    // shown when nothing is hit.
    _rayScale = _ray->transform().localScale();
    _originalScaleX = _rayScale.x;
  }
  if (_particles) {
    _particles->gameObject().SetActive(false);
    _particles->Stop();
  }
  if (_raySound) _initialRayVolume = _raySound->volume;
  // The cast follows _currAngle from the first step; the cannon shows it from the start too, also
  // in mode Loop, which never turns it.
  SetCurrAngle(_currAngle);
}

void Laser::FixedUpdateWithPause() {
  switch (movementMode) {
    case MovementMode::Aim:
      if (target) {
        const float wanted = MathUtils::GetAngleToTargetInDegrees(transform().position2(),
                                                                  target->transform().position2(), false);
        // The shorter way round, at most _aimSpeed degrees per second of the engine's step.
        float delta = std::remainder(wanted - _currAngle, 360.0f);
        // From 350 towards 10 the remainder gives +20 rather than -340. With _aimSpeed 120 and a
        // step of 0.02 s the limit is 2.4 degrees, so that turn takes nine steps.
        const float maxStep = _aimSpeed * eng::Time::fixedDeltaTime();
        if (delta > maxStep) delta = maxStep;
        if (delta < -maxStep) delta = -maxStep;
        SetCurrAngle(_currAngle + delta);
      }
      break;
    case MovementMode::Rotate:
      SetCurrAngle(_currAngle + _rotationPerSecond * deltaTimeFixed);
      break;
    case MovementMode::Loop:
      break;
  }
  // Comes after the turn, so the beam is cast at the angle the cannon now shows.
  if (_isOn) CalculateHits();
}

// fmod keeps the sign: 370 becomes 10 and -370 becomes -10, so the stored angle lies strictly
// between -360 and 360.
void Laser::SetCurrAngle(float angle) {
  // Kept within one turn so a beam that spins for hours keeps its float precision.
  _currAngle = std::fmod(angle, 360.0f);
  if (_cannon) _cannon->transform().SetRotation(_currAngle);
}

void Laser::CalculateHits() {
  const eng::Vec2 origin = transform().position2();
  const eng::Vec2 direction = MathUtils::GetForceFromAngle(_currAngle, 1);
  const eng::RaycastHit2D hit =
      eng::Physics2D::CircleCast(origin, _rayScale.y * 0.5f, direction, CAST_DISTANCE, _mask);
  float length = _originalScaleX;
  if (hit) {
    if (eng::Rigidbody2D* body = hit.rigidbody()) {
      // The angle runs from the body's centre to the touched point; adding 180 turns it round, so
      // the push goes away from the beam.
      const float d = MathUtils::GetAngleToTargetInDegrees(body->position(), hit.point, false);
      body->AddForce(MathUtils::GetForceFromAngle(d + 180, force));
    }
    length = eng::Vec2::Distance(origin, hit.point);
    if (_particles) {
      // The flag lets Play run only on the step where a hit begins; later steps just move the
      // sparks along.
      if (!_particlesInUse) {
        _particlesInUse = true;
        _particles->gameObject().SetActive(true);
        _particles->Play();
      }
      _particles->transform().SetPosition(hit.point);
    }
    SetHumVolume(_rayVolumeOnHit);
  } else {
    if (_particlesInUse) {
      _particlesInUse = false;
      if (_particles) {
        _particles->gameObject().SetActive(false);
        _particles->Stop();
      }
    }
    SetHumVolume(_initialRayVolume);
  }
  SetRayLength(length);
}

void Laser::TurnOff() {
  _isOn = false;
  if (_particles) _particles->Stop();
  // No cast rewrites the length while off, so the beam has to be shrunk here.
  SetRayLength(0);
  SetHumVolume(0);
}

void Laser::TurnOn() {
  _isOn = true;
  // A TurnOff during a hit leaves _particlesInUse set, so the next cast that hits would not call
  // Play; the sparks have to be restarted here.
  if (_particles) _particles->Play();
  SetHumVolume(_initialRayVolume);
}

void Laser::SetRayLength(float length) {
  if (_ray) _ray->transform().SetLocalScale(eng::Vec2{length, _rayScale.y});
}

void Laser::SetHumVolume(float volume) {
  if (_raySound) _raySound->SetVolume(volume);
}
