#pragma once
// The amplitude spectrum of a block of SPECTRUM_WINDOW samples: a Blackman-Harris window, then a
// radix-2 FFT. Band k covers frequencies around k * AUDIO_SAMPLE_RATE / SPECTRUM_WINDOW Hz (93.75 Hz
// at 48 kHz), so the SPECTRUM_BANDS bands reach up to half the sample rate. A full-scale sine at a
// band's centre frequency reads 1 in that band.
#include <array>

#include "engine/audio/AudioClip.h"

namespace eng {

inline constexpr int SPECTRUM_WINDOW = 512;
inline constexpr int SPECTRUM_BANDS = SPECTRUM_WINDOW / 2;

class FrequencyAnalyzer {
 public:
  FrequencyAnalyzer();

  // `samples` holds SPECTRUM_WINDOW samples, oldest first; writes SPECTRUM_BANDS amplitudes to `out`.
  void Analyze(const float* samples, float* out);

  // The band whose centre is nearest to a frequency in Hz.
  static int BandOf(float hz);

 private:
  std::array<float, SPECTRUM_WINDOW> _window{};
  std::array<float, SPECTRUM_WINDOW / 2> _twiddleRe{}, _twiddleIm{};
  std::array<int, SPECTRUM_WINDOW> _bitReverse{};
  std::array<float, SPECTRUM_WINDOW> _re{}, _im{};
  float _scale = 1;
};

}  // namespace eng
