#pragma once
// Animation key-frame target "Play": one of _sounds at random, at a volume of the body's spin ratio
// x 0.1. Content rule: the list is not empty and every entry is set; at run time an empty list or
// entry is logged and skipped.
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody2D.h"

class RandomSoundWithVolumeBasedOnAngularVel : public eng::Component, public eng::ContentValidated {
  ENG_TYPE(RandomSoundWithVolumeBasedOnAngularVel, eng::Component)

  static constexpr float VOLUME_SCALE = 0.1f;
  eng::Ref<eng::Rigidbody2D> _rigidbody;
  float _maxAngularVel = 1000;
  std::vector<eng::Ref<eng::SoundSource>> _sounds;

  void Fields(eng::FieldVisitor& v) {
    v("_rigidbody", _rigidbody);
    v("_maxAngularVel", _maxAngularVel);
    v("_sounds", _sounds);
  }
  static void Methods(eng::MethodTable<RandomSoundWithVolumeBasedOnAngularVel>& m) {
    m.Add("Play", &RandomSoundWithVolumeBasedOnAngularVel::Play);
  }

  void Play();
  void ValidateContent(eng::ContentIssues& issues) override;
};
