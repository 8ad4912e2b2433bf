#pragma once
// A second-order (12 dB per octave) low-pass with a Butterworth response, for up to two channels at
// AUDIO_SAMPLE_RATE. At OPEN_CUTOFF or above it passes samples through untouched, so an open filter
// costs nothing and changes nothing. The cutoff may change between any two calls; the filter's
// history is kept, so a moving cutoff sweeps without a gap.
#include "engine/audio/AudioClip.h"

namespace eng {

class LowPassFilter {
 public:
  static constexpr float OPEN_CUTOFF = 22000.0f;
  static constexpr float MIN_CUTOFF = 10.0f;

  // Clamps to MIN_CUTOFF..OPEN_CUTOFF; a value that is not a number leaves the filter open.
  void SetCutoff(float hz);
  float cutoff() const { return _cutoff; }
  bool isOpen() const { return _cutoff >= OPEN_CUTOFF; }
  // Open, or with no history left: silence in gives silence out.
  bool settled() const {
    if (isOpen()) return true;
    for (int c = 0; c < 2; ++c)
      if (_x1[c] != 0 || _x2[c] != 0 || _y1[c] != 0 || _y2[c] != 0) return false;
    return true;
  }
  // Forgets the history (as at a new sound's start).
  void Reset();

  // Filters `frames` frames in place, interleaved when channels is 2.
  void Process(float* samples, int frames, int channels);

 private:
  float _cutoff = OPEN_CUTOFF;
  float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  float _x1[2] = {0, 0}, _x2[2] = {0, 0}, _y1[2] = {0, 0}, _y2[2] = {0, 0};
};

}  // namespace eng
