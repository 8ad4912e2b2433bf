#pragma once
// A contact that begins plays one of _sounds at random with a random pitch, at most once per
// _cooldownTime seconds of time since the scene loaded (so none in the first _cooldownTime seconds);
// with speedRigidbody set its volume is the body's speed ratio. A contact that ends does nothing.
// Content rule: every entry of _sounds is set; at run time an empty entry is logged and skipped.
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/audio/SoundSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/sound/CollisionSoundBase.h"

class CollisionSoundWithCooldown : public CollisionSoundBase, public eng::ContentValidated {
  ENG_TYPE(CollisionSoundWithCooldown, CollisionSoundBase)

  std::vector<eng::Ref<eng::SoundSource>> _sounds;
  float _cooldownTime = 0;
  float _pitchMin = 1, _pitchMax = 1;
  eng::Ref<eng::Rigidbody2D> speedRigidbody;
  float _maxVelocity = 1000;
  float _lastPlayTime = 0;

  void Fields(eng::FieldVisitor& v) {
    v("_sounds", _sounds);
    v("_cooldownTime", _cooldownTime);
    v("_pitchMin", _pitchMin);
    v("_pitchMax", _pitchMax);
    v("speedRigidbody", speedRigidbody);
    v("_maxVelocity", _maxVelocity);
  }

  void TriggerEnter(eng::Collider2D& other) override;
  // One of _sounds with its pitch (and volume) set; nullptr when there is none to play.
  eng::SoundSource* GetRandomSound();
  // The body's speed ratio, or -1 without a body.
  float GetSpeedRatio() const;
  void ValidateContent(eng::ContentIssues& issues) override;
};
