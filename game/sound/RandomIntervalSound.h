#pragma once
// Plays a source again and again after random waits (drawn in _intervalRndStart.._intervalRndEnd),
// at most _plays times; after the last play the component disables itself.
#include <climits>

#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"

class RandomIntervalSound : public eng::Component {
  ENG_TYPE(RandomIntervalSound, eng::Component)

  float _intervalRndStart = 5, _intervalRndEnd = 10;
  int _plays = INT_MAX;
  eng::Ref<eng::SoundSource> _audioSource;  // empty: the source on the same object
  float _timeToNextPlay = 0;
  int _playCount = 0;

  void Fields(eng::FieldVisitor& v) {
    v("_intervalRndStart", _intervalRndStart);
    v("_intervalRndEnd", _intervalRndEnd);
    v("_plays", _plays);
    v("_audioSource", _audioSource);
  }

  // Takes the source and switches its looping and play-on-create off.
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void DrawInterval();
  void PlaySound();
};
