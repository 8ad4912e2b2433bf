#pragma once
// A boss's self-aiming cannon. Every running frame it turns its barrel towards the nearest living
// creature other than its boss (or towards `target` while auto-aim is off or nobody qualifies), at
// most AIM_SPEED degrees per second the shorter way round. Fire() plays the clip "Fire", whose
// key-frame events call LaunchBullet, FireParticles and PlaySoundFire. Stop() is for good: no more
// aiming, Fire is ignored and a firing clip already playing is cut off with its events.
#include "engine/anim/Animation.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/fighters/body/Creature.h"
#include "game/framework/pause/Pauseable.h"
#include "game/sound/RandomSound.h"

class BossCannon : public Pauseable {
  ENG_TYPE(BossCannon, Pauseable)

  static constexpr float AIM_SPEED = 720;  // degrees per second of frame time
  static constexpr const char* FIRE_CLIP = "Fire";

  eng::Ref<eng::GameObject> _rotatePart;  // the barrel, turned to _currAngle
  eng::Ref<Creature> _creature;           // the boss carrying the cannon; never its own target
  eng::Ref<eng::Animation> _animation;    // holds the clip "Fire"
  eng::Ref<eng::ParticleSystem> _particles;
  eng::Ref<eng::Rigidbody2D> _bullet;     // body of the bullet template, an inactive object of the cannon
  eng::Ref<eng::GameObject> _fakeBullet;  // where launched bullets appear
  eng::Ref<RandomSound> _soundFire;
  eng::Ref<eng::GameObject> addBulletsToTransform;  // parent of launched bullets; empty: scene root
  bool _autoAim = true;
  bool _stopped = false;
  eng::Vec3 _offset{0, 1.2f, 0};     // added to the target's position before aiming
  eng::Ref<eng::GameObject> target;  // aimed at while auto-aim is off or finds nobody
  float _currAngle = 0;              // degrees, 0 = +x
  float _power = 35;                 // impulse given to a launched bullet

  void Fields(eng::FieldVisitor& v) {
    v("_rotatePart", _rotatePart);
    v("_creature", _creature);
    v("_animation", _animation);
    v("_particles", _particles);
    v("_bullet", _bullet);
    v("_fakeBullet", _fakeBullet);
    v("_soundFire", _soundFire);
    v("addBulletsToTransform", addBulletsToTransform);
    v("_autoAim", _autoAim);
    v("_stopped", _stopped);
    v("_offset", _offset);
    v("target", target);
    v("_currAngle", _currAngle);
    v("_power", _power);
  }
  static void Methods(eng::MethodTable<BossCannon>& m) {
    m.Add("LaunchBullet", &BossCannon::LaunchBullet);
    m.Add("FireParticles", &BossCannon::FireParticles);
    m.Add("PlaySoundFire", &BossCannon::PlaySoundFire);
  }

  // After the pause registration: the bullet template's object is made inactive.
  void OnStart() override;
  void UpdateWithPause() override { AutoAim(); }

  // Unless stopped: plays "Fire", stopping the other clips.
  void Fire();
  void Stop();
  bool IsStopped() const { return _stopped; }
  void EnableAutoAim() { _autoAim = true; }
  void DisableAutoAim() { _autoAim = false; }

  // One aiming step (nothing when stopped or without a target).
  void AutoAim();
  // With auto-aim, the nearest living creature's object other than the boss's; else, or when
  // nobody qualifies, `target` (may be empty).
  eng::GameObject* GetTarget() const;
  // Stores the angle and turns the barrel to it.
  void SetCurrAngle(float angle);

  // Key-frame events of "Fire". LaunchBullet makes an active copy of the bullet template at
  // _fakeBullet, under addBulletsToTransform when that is set (else at the scene root), pushed with
  // the impulse GetForceFromAngle(_currAngle, _power); without a template it logs and does nothing,
  // and a stopped cannon launches nothing even when called directly.
  void LaunchBullet();
  void FireParticles();
  void PlaySoundFire();
};
