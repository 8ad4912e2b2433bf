#pragma once
// Signals and measurements shared by the audio tests.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/FrequencyAnalyzer.h"

namespace audiotest {

// Frequency at the centre of a spectrum band.
inline float BandCentre(int band) {
  return static_cast<float>(band) * eng::AUDIO_SAMPLE_RATE / eng::SPECTRUM_WINDOW;
}

inline std::vector<float> Sine(float hz, float amplitude, int frames) {
  std::vector<float> s(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    s[static_cast<size_t>(i)] = amplitude * std::sin(2.0 * M_PI * hz * i / eng::AUDIO_SAMPLE_RATE);
  }
  return s;
}

inline eng::AudioClipPtr MonoClip(std::vector<float> samples) {
  return std::make_shared<const eng::AudioClip>(std::move(samples), 1);
}
inline eng::AudioClipPtr SineClip(float hz, float amplitude = 0.5f, int frames = eng::AUDIO_SAMPLE_RATE) {
  return MonoClip(Sine(hz, amplitude, frames));
}
inline eng::AudioClipPtr ConstantClip(float value, int frames) {
  return MonoClip(std::vector<float>(static_cast<size_t>(frames), value));
}

inline int PeakBand(const float* spectrum) {
  return static_cast<int>(std::max_element(spectrum, spectrum + eng::SPECTRUM_BANDS) - spectrum);
}

// Peak band of one channel of interleaved samples, over the SPECTRUM_WINDOW frames from `frame`.
inline int PeakBandAt(const std::vector<float>& samples, int channels, int channel, size_t frame) {
  std::vector<float> window(eng::SPECTRUM_WINDOW), spectrum(eng::SPECTRUM_BANDS);
  for (size_t i = 0; i < window.size(); ++i) window[i] = samples[(frame + i) * channels + channel];
  eng::FrequencyAnalyzer analyzer;
  analyzer.Analyze(window.data(), spectrum.data());
  return PeakBand(spectrum.data());
}

// Largest absolute sample of one channel of interleaved stereo, over frames [from, to).
inline float PeakOf(const std::vector<float>& stereo, int channel, size_t from, size_t to) {
  float peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::fabs(stereo[i * 2 + channel]));
  return peak;
}

}  // namespace audiotest
