/*
 * Turns a block of samples into band amplitudes with tables that the constructor works out once:
 * the window, the twiddle factors, the bit-reversed order and the output scale. Analyze windows
 * the block into the _re and _im members, runs the FFT in place there and scales the magnitudes.
 * Because those members are scratch space, two threads must not call Analyze on the same object at
 * once.
 */
#include "engine/audio/FrequencyAnalyzer.h"

#include <cassert>
#include <cmath>

namespace eng {

static_assert((SPECTRUM_WINDOW & (SPECTRUM_WINDOW - 1)) == 0, "the FFT needs a power-of-two window");

FrequencyAnalyzer::FrequencyAnalyzer() {
  constexpr double TWO_PI = 2.0 * 3.14159265358979323846;
  constexpr int N = SPECTRUM_WINDOW;
  double windowSum = 0;
  for (int i = 0; i < N; ++i) {
    // Four-term Blackman-Harris, periodic form (the FFT treats the block as one period).
    const double x = TWO_PI * i / N;
    const double w = 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
    _window[static_cast<size_t>(i)] = static_cast<float>(w);
    windowSum += w;
  }
  // A sine of amplitude A at a band centre gives |X| = A * windowSum / 2.
  _scale = static_cast<float>(2.0 / windowSum);
  // Half a turn of factors is enough, since the largest index a butterfly uses is (half - 1) *
  // step, below N / 2.
  for (int i = 0; i < N / 2; ++i) {
    _twiddleRe[static_cast<size_t>(i)] = static_cast<float>(std::cos(-TWO_PI * i / N));
    _twiddleIm[static_cast<size_t>(i)] = static_cast<float>(std::sin(-TWO_PI * i / N));
  }
  int bits = 0;
  while ((1 << bits) < N) ++bits;
  // Mirrors the 9 index bits of a 512 window: 1 goes to 256 and 3 to 384. The in-place passes need
  // their input in this order.
  for (int i = 0; i < N; ++i) {
    int r = 0;
    for (int b = 0; b < bits; ++b) r |= ((i >> b) & 1) << (bits - 1 - b);
    _bitReverse[static_cast<size_t>(i)] = r;
  }
}

void FrequencyAnalyzer::Analyze(const float* samples, float* out) {
  assert(samples && out &&
         "FrequencyAnalyzer::Analyze needs SPECTRUM_WINDOW samples and SPECTRUM_BANDS outputs");
  constexpr int N = SPECTRUM_WINDOW;
  float* re = _re.data();
  float* im = _im.data();
  for (int i = 0; i < N; ++i) {
    const auto s = static_cast<size_t>(i);
    const auto r = static_cast<size_t>(_bitReverse[s]);
    re[r] = samples[i] * _window[s];
    im[r] = 0.0f;
  }
  for (int size = 2; size <= N; size *= 2) {
    const int half = size / 2;
    const int step = N / size;
    for (int start = 0; start < N; start += size) {
      for (int k = 0; k < half; ++k) {
        const int a = start + k, b = start + k + half;
        const float wr = _twiddleRe[static_cast<size_t>(k * step)],
                    wi = _twiddleIm[static_cast<size_t>(k * step)];
        const float tr = wr * re[b] - wi * im[b];
        const float ti = wr * im[b] + wi * re[b];
        re[b] = re[a] - tr;
        im[b] = im[a] - ti;
        re[a] += tr;
        im[a] += ti;
      }
    }
  }
  for (int k = 0; k < SPECTRUM_BANDS; ++k) out[k] = std::sqrt(re[k] * re[k] + im[k] * im[k]) * _scale;
}

int FrequencyAnalyzer::BandOf(float hz) {
  const float band = std::round(hz * SPECTRUM_WINDOW / AUDIO_SAMPLE_RATE);
  // Written as a negation so that NaN also lands in band 0. For a normal value, 1000 Hz gives
  // 10.67 and so band 11.
  if (!(band > 0)) return 0;
  return band >= SPECTRUM_BANDS - 1 ? SPECTRUM_BANDS - 1 : static_cast<int>(band);
}

}  // namespace eng
