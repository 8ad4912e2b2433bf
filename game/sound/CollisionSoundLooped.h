#pragma once
// Looped contact sounds whose pitch and volume follow a body's speed every frame (pitch from
// _pitchMin at rest to _pitchMax at full speed, volume = ratio x the authored start volume). A
// contact that begins plays the source from its start; the first contact that ends stops it
// (contacts are not counted).
//
// CollisionSoundLoopedVolumeBasedOnAngularVel measures |angular velocity|;
// CollisionSoundLoopedVolumeBasedVelocity the larger of |vx| and |vy|.
#include "engine/audio/SoundSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/sound/CollisionSoundBase.h"

class CollisionSoundLooped : public CollisionSoundBase {
  ENG_TYPE(CollisionSoundLooped, CollisionSoundBase)

  float _pitchMin = 1, _pitchMax = 1;
  eng::Ref<eng::SoundSource> _sound;
  float _startVolume = 0;

  void OnCreate() override;
  void OnUpdate() override;
  void TriggerEnter(eng::Collider2D& other) override;
  void TriggerExit(eng::Collider2D& other) override;

 protected:
  virtual float SpeedRatio() const = 0;
  void SharedFields(eng::FieldVisitor& v) {
    v("_pitchMin", _pitchMin);
    v("_pitchMax", _pitchMax);
    v("_sound", _sound);
  }
};

class CollisionSoundLoopedVolumeBasedOnAngularVel : public CollisionSoundLooped {
  ENG_TYPE(CollisionSoundLoopedVolumeBasedOnAngularVel, CollisionSoundLooped)

  eng::Ref<eng::Rigidbody2D> speedRigibody;
  float _maxAngularVel = 1000;

  void Fields(eng::FieldVisitor& v) {
    v("speedRigibody", speedRigibody);
    v("_maxAngularVel", _maxAngularVel);
    SharedFields(v);
  }

 protected:
  float SpeedRatio() const override;
};

class CollisionSoundLoopedVolumeBasedVelocity : public CollisionSoundLooped {
  ENG_TYPE(CollisionSoundLoopedVolumeBasedVelocity, CollisionSoundLooped)

  eng::Ref<eng::Rigidbody2D> _speedRigibody;
  float _maxVelocity = 1000;

  void Fields(eng::FieldVisitor& v) {
    v("_speedRigibody", _speedRigibody);
    v("_maxVelocity", _maxVelocity);
    SharedFields(v);
  }

 protected:
  float SpeedRatio() const override;
};
