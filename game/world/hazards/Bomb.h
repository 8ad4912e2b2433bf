#pragma once
// A bomb armed by its first contact with a body on `_mask`: arming counts in `_statBombsArmed` and
// plays the first clip of `_animation`, whose key-frame events light the fuse and call Explode. The
// blast pushes every collider on `_mask` within `_radius` of the bomb's body, `_strenth` at the centre
// falling linearly to 0 at the radius (a body whose centre lies beyond while a collider of it
// overlaps gets a pull); fighters take it as a push (life and knock-back), other bodies as a force.
// The blast's strength multiplier grows with the enemy level: (level - 1) x 0.5 + 1, 1 without one.
// The explosion particles move to the scene root to outlive the bomb and are destroyed with it.
#include "engine/assets/ContentValidation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace eng {
class Animation;
class ParticleSystem;
class Rigidbody2D;
class SoundSource;
}  // namespace eng
class CountedObject;
class RandomSound;
class Stat;

class Bomb : public eng::Component, public eng::ContentValidated {
  ENG_TYPE(Bomb, eng::Component)

  eng::Ref<eng::Animation> _animation;
  eng::LayerMask _mask;
  eng::Ref<eng::Rigidbody2D> _thisRigidbody;
  eng::Ref<eng::ParticleSystem> _explosionEffect;
  eng::Ref<eng::ParticleSystem> _explosionColorEffect;
  eng::Ref<RandomSound> _soundExplosion;
  eng::Ref<eng::SoundSource> _soundFuse;
  float _radius = 10;
  float _strenth = 1000;
  bool _wasArmed = false;
  bool usePushForce = true;
  CountedObject* _level = nullptr;  // may be empty
  Stat* _statBombsArmed = nullptr;  // required

  void Fields(eng::FieldVisitor& v);
  static void Methods(eng::MethodTable<Bomb>& m);
  void ValidateContent(eng::ContentIssues& issues) override;

  // Arms once, on the first contact with a body on `_mask`.
  void OnCollisionEnter(const eng::Collision2D& collision) override;
  // Takes the explosion particles' object with it.
  void OnDestroy() override;

  void SetMask(eng::LayerMask mask) { _mask = mask; }
  bool WasArmed() const { return _wasArmed; }
  // 1, or (level - 1) x 0.5 + 1 with a level counter.
  float GetStrengthMultiplier() const;

  // Key-frame events of the fuse-and-blast clip.
  void Explode();
  void PlaySoundExplosion();
  void PlaySoundFuse();
  void StopSoundFuse();
};
