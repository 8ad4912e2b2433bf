/*
 * Renders a numeric description into a mono clip. SynthesizeClip checks the whole description
 * first, then has RenderVoice add the main voice and the optional layer into one zeroed buffer,
 * and finally scales down a mix that exceeds full scale. Within RenderVoice an Oscillator supplies
 * the waveform, while the sweep and notes set its speed and EnvelopeLevel shapes each note. The
 * rendering code relies on the checks for positive, finite frequencies.
 */
#include "engine/audio/SynthDescription.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr double TWO_PI = 2.0 * 3.14159265358979323846;
constexpr int MAX_NOTE_OFFSET = 96;  // eight octaves either way

bool Finite(float v) {
  return std::isfinite(v);
}

// Why a voice cannot be rendered, or empty when it can.
std::string VoiceProblem(const SynthVoice& v, const char* which) {
  const std::string prefix = std::string(which) + " ";
  auto frequencyOk = [](float f) { return Finite(f) && f > 0 && f < AUDIO_SAMPLE_RATE; };
  if (!frequencyOk(v.startFrequency) || !frequencyOk(v.endFrequency)) {
    return prefix + "frequencies must be above 0 and below " + std::to_string(AUDIO_SAMPLE_RATE) + " Hz";
  }
  if (!Finite(v.volume) || v.volume < 0) return prefix + "volume must be 0 or more";
  const SynthEnvelope& e = v.envelope;
  if (!Finite(e.attack) || !Finite(e.decay) || !Finite(e.sustain) || !Finite(e.release)) {
    return prefix + "envelope values must be numbers";
  }
  // REST is INT_MIN, far outside the range, so it is let through explicitly. An offset of 96
  // multiplies the frequency by 256.
  for (int n : v.notes) {
    if (n != SynthVoice::REST && (n < -MAX_NOTE_OFFSET || n > MAX_NOTE_OFFSET)) {
      return prefix + "note offsets must lie within -96..96 semitones";
    }
  }
  return {};
}

// Envelope level at time t (seconds) into a note of length `length`.
float EnvelopeLevel(const SynthEnvelope& e, double t, double length) {
  // Negative times count as 0. A zero attack or decay makes its branch unreachable, so neither
  // division can be by zero.
  const double attack = std::max(0.0f, e.attack), decay = std::max(0.0f, e.decay);
  const double release = std::max(0.0f, e.release), sustain = std::clamp(e.sustain, 0.0f, 1.0f);
  double level;
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    level = 1.0 - (1.0 - sustain) * (t - attack) / decay;
  } else {
    level = sustain;
  }
  // Release multiplies whatever level the note has reached, even in mid-attack, so short notes
  // still fade out. With length 0.1 and release 0.05, t = 0.075 halves the level.
  const double left = length - t;
  if (left < release) level *= std::max(0.0, left / release);
  return static_cast<float>(level);
}

// Removes the step at each wrap of a naive square or saw, which would otherwise alias into audible
// whistles at high pitches.
double PolyBlep(double t, double dt) {
  // Only samples within one step of the wrap are corrected. At t = 0 the result is -1, which
  // brings a saw's -1 and a square's 1 to 0, the middle of the jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

class Oscillator {
 public:
  // Zero is replaced because xorshift would stay at zero for ever. The two draws give noise both
  // ends of its first interpolation.
  Oscillator(SynthWaveform waveform, uint32_t seed) : _waveform(waveform), _rng(seed ? seed : 1) {
    _previous = NextRandom();
    _next = NextRandom();
  }

  // One sample at the current phase, then advances by dt cycles.
  double Step(double dt) {
    const double t = _phase;
    double v = 0;
    switch (_waveform) {
      case SynthWaveform::Sine:
        v = std::sin(TWO_PI * t);
        break;
      case SynthWaveform::Square:
        v = (t < 0.5 ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 0.5, 1.0), dt);
        break;
      case SynthWaveform::Triangle:
        // Reads 0 at phase 0, -1 at a quarter and 1 at three quarters, so the wave starts without
        // a jump.
        v = 1.0 - 4.0 * std::fabs(std::fmod(t + 0.75, 1.0) - 0.5);
        break;
      case SynthWaveform::Saw:
        v = 2.0 * t - 1.0 - PolyBlep(t, dt);
        break;
      case SynthWaveform::Noise:
        v = _previous + (_next - _previous) * t;
        break;
    }
    _phase += dt;
    if (_phase >= 1.0) {
      // The phase is below 1 before the step and dt is at most 1, so at most one cycle is removed
      // and one random value drawn.
      _phase -= std::floor(_phase);
      _previous = _next;
      _next = NextRandom();
    }
    return v;
  }

 private:
  double NextRandom() {
    // xorshift32: small, fast and the same on every platform.
    _rng ^= _rng << 13;
    _rng ^= _rng >> 17;
    _rng ^= _rng << 5;
    // Maps the 32-bit range onto -1..1; the largest value divides to exactly 2.
    return static_cast<double>(_rng) / 2147483647.5 - 1.0;
  }

  SynthWaveform _waveform;
  uint32_t _rng;
  double _phase = 0;
  double _previous = 0, _next = 0;
};

void RenderVoice(const SynthVoice& voice, uint32_t seed, float gain, std::vector<float>& out) {
  const auto frames = static_cast<int64_t>(out.size());
  const size_t steps = voice.notes.empty() ? 1 : voice.notes.size();
  // Kept fractional so that rounding does not build up over many notes. A 0.2 s sound has 9600
  // frames, so two notes get 4800 each.
  const double stepFrames = static_cast<double>(frames) / static_cast<double>(steps);
  const double stepLength = stepFrames / AUDIO_SAMPLE_RATE;
  // Interpolating the logarithm gives equal musical intervals in equal times: 160 to 45 Hz passes
  // about 85 Hz halfway.
  const double sweep = std::log(static_cast<double>(voice.endFrequency) / voice.startFrequency);
  Oscillator osc(voice.waveform, seed);
  for (int64_t i = 0; i < frames; ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(frames);
    // The min keeps a rounded-up quotient from indexing past the last note.
    const size_t step = std::min(steps - 1, static_cast<size_t>(static_cast<double>(i) / stepFrames));
    const int note = voice.notes.empty() ? 0 : voice.notes[step];
    double frequency = voice.startFrequency * std::exp(sweep * progress);
    if (note != SynthVoice::REST) frequency *= std::exp2(note / 12.0);
    // A note offset can lift a valid frequency above the sample rate; the cap keeps the oscillator
    // to one cycle per sample.
    const double dt = std::min(frequency / AUDIO_SAMPLE_RATE, 1.0);
    const double value = osc.Step(dt);
    // The skip comes after Step, so the phase and the noise sequence run on through a rest.
    if (note == SynthVoice::REST) continue;
    // Time restarts at each note, which gives every note its own envelope.
    const double t = (static_cast<double>(i) - static_cast<double>(step) * stepFrames) / AUDIO_SAMPLE_RATE;
    out[static_cast<size_t>(i)] +=
        static_cast<float>(value * gain * EnvelopeLevel(voice.envelope, t, stepLength));
  }
}

}  // namespace

AudioClip SynthesizeClip(const SynthDescription& d) {
  std::string problem;
  if (!Finite(d.duration) || d.duration <= 0 || d.duration > SynthDescription::MAX_DURATION) {
    problem = "duration must be above 0 and at most 30 seconds";
  } else if (!Finite(d.volume) || d.volume < 0) {
    problem = "volume must be 0 or more";
  } else {
    problem = VoiceProblem(d.voice, "voice");
    if (problem.empty() && d.layer) problem = VoiceProblem(*d.layer, "layer");
  }
  // Only the first problem found is logged, and nothing is rendered.
  if (!problem.empty()) {
    Debug::LogError("Synthesised sound '" + d.name + "' is invalid: " + problem);
    return {};
  }
  const auto frames = static_cast<int64_t>(std::llround(static_cast<double>(d.duration) * AUDIO_SAMPLE_RATE));
  // A duration too short to round to one frame still gets one silent-initialised frame, so a valid
  // description never gives an empty buffer.
  std::vector<float> samples(static_cast<size_t>(std::max<int64_t>(frames, 1)), 0.0f);
  RenderVoice(d.voice, d.seed, d.volume * d.voice.volume, samples);
  // The layer draws its own noise, so two noise voices do not cancel or double each other.
  if (d.layer) RenderVoice(*d.layer, d.seed * 2654435761u + 1u, d.volume * d.layer->volume, samples);
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  // Quieter mixes keep their level. A peak of 1.6 scales everything by 0.625, which preserves the
  // balance between voice and layer.
  if (peak > 1.0f) {
    const float scale = 1.0f / peak;
    for (float& s : samples) s *= scale;
  }
  return AudioClip(std::move(samples), 1);
}

}  // namespace eng
