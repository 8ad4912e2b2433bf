#pragma once
// A boss's spring-loaded glove. Every running frame `_rotatePart` turns towards the nearest living
// creature other than the boss, at most AIM_SPEED degrees per second the shorter way round; there
// is no fallback target. Fire() plays the animation's default clip, whose key-frame events call
// FireGlove, FireParticles and PlaySoundFire. Stop() is for good, as for the cannon.
#include "engine/anim/Animation.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/fighters/body/Creature.h"
#include "game/framework/pause/Pauseable.h"
#include "game/sound/RandomSound.h"

class BossSpringPunch : public Pauseable {
  ENG_TYPE(BossSpringPunch, Pauseable)

  static constexpr float AIM_SPEED = 720;  // degrees per second of frame time

  eng::Ref<eng::GameObject> _rotatePart;  // turned to _currAngle
  eng::Ref<Creature> _creature;           // the boss carrying the glove; never its own target
  eng::Ref<eng::Animation> _animation;    // its default clip is the punch
  eng::Ref<eng::ParticleSystem> _particles;
  eng::Ref<RandomSound> _soundFire;
  eng::Ref<eng::Rigidbody2D> _glove;
  float _power = 400;  // impulse on the glove
  bool _stopped = false;
  eng::Vec3 _offset{0, 0, 0};  // added to the creature's position before aiming
  float _currAngle = 0;        // degrees, 0 = +x

  void Fields(eng::FieldVisitor& v) {
    v("_rotatePart", _rotatePart);
    v("_creature", _creature);
    v("_animation", _animation);
    v("_particles", _particles);
    v("_soundFire", _soundFire);
    v("_glove", _glove);
    v("_power", _power);
    v("_stopped", _stopped);
    v("_offset", _offset);
    v("_currAngle", _currAngle);
  }
  static void Methods(eng::MethodTable<BossSpringPunch>& m) {
    m.Add("FireGlove", &BossSpringPunch::FireGlove);
    m.Add("FireParticles", &BossSpringPunch::FireParticles);
    m.Add("PlaySoundFire", &BossSpringPunch::PlaySoundFire);
  }

  void UpdateWithPause() override { Aim(); }

  // Unless stopped: plays the default clip.
  void Fire();
  void Stop();
  bool IsStopped() const { return _stopped; }
  // One aiming step (nothing when stopped or nobody to aim at).
  void Aim();

  // Key-frame events. FireGlove pushes the glove with _power towards where the nearest creature is
  // now (not along _currAngle); nothing when there is nobody or the glove is stopped.
  void FireGlove();
  void FireParticles();
  void PlaySoundFire();

 private:
  Creature* ClosestTarget() const;
};
