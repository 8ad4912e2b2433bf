#include "engine/audio/LowPassFilter.h"

#include <algorithm>
#include <cmath>

namespace eng {

void LowPassFilter::SetCutoff(float hz) {
  float cutoff = std::isnan(hz) ? OPEN_CUTOFF : std::clamp(hz, MIN_CUTOFF, OPEN_CUTOFF);
  if (cutoff == _cutoff) return;
  if (isOpen()) Reset();  // history from before the filter was open belongs to other sound
  _cutoff = cutoff;
  if (isOpen()) return;
  // Bilinear-transform low-pass with Q = 1/sqrt(2).
  const double w = 2.0 * 3.14159265358979323846 * cutoff / AUDIO_SAMPLE_RATE;
  const double alpha = std::sin(w) / (2.0 * 0.70710678118654752);
  const double cosw = std::cos(w);
  const double a0 = 1.0 + alpha;
  _b0 = static_cast<float>((1.0 - cosw) * 0.5 / a0);
  _b1 = static_cast<float>((1.0 - cosw) / a0);
  _b2 = _b0;
  _a1 = static_cast<float>(-2.0 * cosw / a0);
  _a2 = static_cast<float>((1.0 - alpha) / a0);
}

void LowPassFilter::Reset() {
  for (int c = 0; c < 2; ++c) _x1[c] = _x2[c] = _y1[c] = _y2[c] = 0.0f;
}

void LowPassFilter::Process(float* samples, int frames, int channels) {
  if (isOpen()) return;
  channels = channels == 2 ? 2 : 1;
  for (int c = 0; c < channels; ++c) {
    // Direct form I: its state is the signal itself, so coefficient changes between blocks stay
    // well behaved.
    float x1 = _x1[c], x2 = _x2[c], y1 = _y1[c], y2 = _y2[c];
    float* s = samples + c;
    for (int i = 0; i < frames; ++i, s += channels) {
      const float x = *s;
      const float y = _b0 * x + _b1 * x1 + _b2 * x2 - _a1 * y1 - _a2 * y2;
      x2 = x1;
      x1 = x;
      y2 = y1;
      y1 = y;
      *s = y;
    }
    // Denormals would slow the audio thread to a crawl once the input falls silent.
    if (std::fabs(y1) < 1e-20f) y1 = 0.0f;
    if (std::fabs(y2) < 1e-20f) y2 = 0.0f;
    _x1[c] = x1;
    _x2[c] = x2;
    _y1[c] = y1;
    _y2[c] = y2;
  }
}

}  // namespace eng
