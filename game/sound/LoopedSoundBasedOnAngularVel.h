#pragma once
// A looped sound whose volume follows a body's spin: volume = ratio x the authored start volume, and
// the optional filter source's low-pass cutoff = ratio x 3500 + 1500 Hz (rounded half to even). It
// never starts or stops the sound.
#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody2D.h"

class LoopedSoundBasedOnAngularVel : public eng::Component {
  ENG_TYPE(LoopedSoundBasedOnAngularVel, eng::Component)

  eng::Ref<eng::Rigidbody2D> _rigidbody;
  float _maxAngularVel = 1000;
  eng::Ref<eng::SoundSource> _sound;
  eng::Ref<eng::SoundSource> _lowPassFilter;  // the source whose cutoff follows; optional
  float _startVolume = 0;

  void Fields(eng::FieldVisitor& v) {
    v("_rigidbody", _rigidbody);
    v("_maxAngularVel", _maxAngularVel);
    v("_sound", _sound);
    v("_lowPassFilter", _lowPassFilter);
  }

  static float CutoffFor(float ratio);

  void OnCreate() override;
  void OnUpdate() override;
};
