#pragma once
// A beam that turns (mode Rotate), aims at a target (Aim) or keeps its angle (Loop) and, while on,
// sweeps a circle of the beam's width along its direction at every physics step: the first collider
// on `_mask` stops the beam there, and its body (when it has one) is pushed from the touched point
// through its centre by `force`. The beam's visual is scaled to (length, width); sparks show at the
// hit point while the beam hits something. The beam starts at angle 0 whatever the cannon's
// authored rotation. A boss writes `force`, `movementMode` and `target`.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/framework/pause/Pauseable.h"

namespace eng {
class GameObject;
class ParticleSystem;
class SoundSource;
}  // namespace eng

class Laser : public Pauseable {
  ENG_TYPE(Laser, Pauseable)

  enum class MovementMode { Rotate = 0, Aim = 1, Loop = 2 };
  static constexpr float CAST_DISTANCE = 3000;

  float _rotationPerSecond = 100;
  eng::Ref<eng::GameObject> _cannon;
  eng::LayerMask _mask;
  eng::Ref<eng::GameObject> _ray;
  eng::Ref<eng::ParticleSystem> _particles;
  float force = 120;
  float _currAngle = 0;
  float _aimSpeed = 120;
  MovementMode movementMode = MovementMode::Rotate;
  bool _particlesInUse = false;
  float _originalScaleX = 0;
  eng::Vec2 _rayScale;
  eng::Ref<eng::SoundSource> _raySound;
  float _rayVolumeOnHit = 1;
  float _initialRayVolume = 0;
  eng::Ref<eng::GameObject> target;
  bool _isOn = true;

  void Fields(eng::FieldVisitor& v);

  // Takes the beam's template length and width and the hum's volume; hides and stops the sparks.
  void OnCreate() override;
  // Moves the angle for the mode, then casts while on.
  void FixedUpdateWithPause() override;

  // Stores the angle and turns the cannon to it.
  void SetCurrAngle(float angle);
  float GetCurrAngle() const { return _currAngle; }
  // One cast and push with the current angle (also while off: the caller decides).
  void CalculateHits();
  // Off: no cast, no push, beam length 0 at once, sparks stopped, hum silent.
  void TurnOff();
  // On again: sparks played, hum back to its authored volume; the next step casts.
  void TurnOn();
  bool IsOn() const { return _isOn; }

 private:
  void SetRayLength(float length);
  void SetHumVolume(float volume);
};

ENG_ENUM(Laser::MovementMode, {"Rotate", 0}, {"Aim", 1}, {"Loop", 2})
