/*
 * Each frame turns one spin ratio into both a volume and a filter cutoff; either source may be
 * unset without affecting the other.
 */
#include "game/sound/LoopedSoundBasedOnAngularVel.h"

#include <cmath>

#include "game/sound/SoundSpeed.h"

float LoopedSoundBasedOnAngularVel::CutoffFor(float ratio) {
  // Ratio 0 gives 1500, 0.5 gives 3250 and 1 gives 5000.
  return std::nearbyint(ratio * 3500.0f + 1500.0f);  // the default rounding mode: halves to even
}

void LoopedSoundBasedOnAngularVel::OnCreate() {
  if (_sound) _startVolume = _sound->volume;
}

void LoopedSoundBasedOnAngularVel::OnUpdate() {
  const float ratio = SoundSpeed::Angular(_rigidbody.Get(), _maxAngularVel);
  if (_sound) _sound->SetVolume(ratio * _startVolume);
  if (_lowPassFilter) _lowPassFilter->SetLowPassCutoff(CutoffFor(ratio));
}
