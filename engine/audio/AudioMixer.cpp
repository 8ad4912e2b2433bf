/*
 * Mixes playing voices into a stereo stream in blocks of at most 64 frames. SetVolume,
 * SetBusVolume, mutes and pauses store only a target, which the next block ramps to. In each block
 * the voices are resampled, filtered and added to their buses; the buses are then filtered and
 * summed into the master bus, which writes the output and also fills a ring of left-channel
 * samples for the spectrum. Ids and buses are held as indexes, not pointers, so the vectors may
 * grow between renders.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

void AudioMixer::Value::MoveTo(float target, int64_t frames) {
  // A move of no length has to be applied here: Advance returns at once when elapsed has reached
  // duration, so it would never get to the target.
  if (frames <= 0) {
    Set(target);
    return;
  }
  from = current;
  to = target;
  elapsed = 0;
  duration = frames;
}

void AudioMixer::Value::Advance(int frames) {
  if (elapsed >= duration) return;
  elapsed = std::min(duration, elapsed + frames);
  const double t = static_cast<double>(elapsed) / static_cast<double>(duration);
  // On the log scale equal times give equal ratios: halfway from 1000 to 4000 Hz is 2000, where
  // the linear branch would give 2500. Both ends must be above zero, which the callers' clamping
  // to MIN_CUTOFF is there to provide.
  if (logScale) {
    current = static_cast<float>(std::exp(std::log(from) + (std::log(to) - std::log(from)) * t));
  } else {
    current = static_cast<float>(from + (to - from) * t);
  }
  // Lands on the exact target, since exp(log(to)) may be off by a rounding error.
  if (elapsed >= duration) current = to;
}

AudioMixer::AudioMixer() {
  // The master bus must be the first one added: Play falls back to index 0 and RenderBlock sums
  // the other buses into it.
  AddBus(MASTER_BUS);
}

// Looks up the slot and rejects the id if the slot has been freed or replayed since, as each Play
// raises the generation. A default id fails the bounds check. A Stopping voice is still found
// until the next block frees it.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
  if (id.slot >= _voices.size()) return nullptr;
  Voice& v = _voices[id.slot];
  return v.generation == id.generation && v.state != VoiceState::Free ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
  return const_cast<AudioMixer*>(this)->Find(id);
}

int AudioMixer::BusIndex(const std::string& name) const {
  auto it = _busIndex.find(name);
  return it == _busIndex.end() ? -1 : it->second;
}

VoiceId AudioMixer::Play(AudioClipPtr clip, const VoiceParams& params) {
  if (!clip || clip->empty()) return {};
  // Takes the lowest free slot and grows the vector only when there is none, so it never holds
  // more than MAX_VOICES. Paused and stopping voices still occupy theirs.
  size_t slot = 0;
  while (slot < _voices.size() && _voices[slot].state != VoiceState::Free) ++slot;
  if (slot == _voices.size()) {
    if (_voices.size() >= static_cast<size_t>(MAX_VOICES)) {
      Debug::LogWarning("Audio mixer has " + std::to_string(MAX_VOICES) +
                        " voices playing; sound not played");
      return {};
    }
    _voices.emplace_back();
  }
  int bus = 0;
  if (!params.bus.empty()) {
    bus = BusIndex(params.bus);
    if (bus < 0) {
      Debug::LogWarning("Audio bus '" + params.bus + "' does not exist; playing on the master bus");
      bus = 0;
    }
  }
  // The reference is taken only now because emplace_back above may have moved the voices.
  Voice& v = _voices[slot];
  v.clip = std::move(clip);
  v.generation += 1;  // wraps after 2^32 plays of one slot, far beyond any id's useful life
  v.state = VoiceState::Playing;
  v.position = 0;
  v.volume = std::isfinite(params.volume) ? std::max(0.0f, params.volume) : 1.0f;
  v.gain = v.volume;  // a new voice starts at full level: its clip's own attack shapes the onset
  v.pitch = std::isfinite(params.pitch) ? std::clamp(params.pitch, MIN_PITCH, MAX_PITCH) : 1.0f;
  v.loop = params.loop;
  v.bus = bus;
  v.filter.SetCutoff(params.lowPassCutoff);
  // The filter belongs to the slot and was last run on an earlier voice's samples, so it is reset
  // before this clip's first block.
  v.filter.Reset();
  return {static_cast<uint32_t>(slot), v.generation};
}

// Only marks the voice. The next MixVoice ramps it to zero over one block and then frees the slot;
// a paused voice that is already silent also passes through that block.
void AudioMixer::Stop(VoiceId id) {
  if (Voice* v = Find(id)) v->state = VoiceState::Stopping;
}

void AudioMixer::Pause(VoiceId id) {
  Voice* v = Find(id);
  // Requiring Playing keeps a voice that is already Stopping from being held back by a late Pause;
  // Resume is limited to Paused in the same way.
  if (v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void AudioMixer::Resume(VoiceId id) {
  Voice* v = Find(id);
  if (v && v->state == VoiceState::Paused) v->state = VoiceState::Playing;
}

bool AudioMixer::IsPlaying(VoiceId id) const {
  const Voice* v = Find(id);
  return v && v->state == VoiceState::Playing;
}

bool AudioMixer::IsPaused(VoiceId id) const {
  const Voice* v = Find(id);
  return v && v->state == VoiceState::Paused;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
  Voice* v = Find(id);
  if (v && std::isfinite(volume)) v->volume = std::max(0.0f, volume);
}

void AudioMixer::SetPitch(VoiceId id, float pitch) {
  Voice* v = Find(id);
  if (v && std::isfinite(pitch)) v->pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH);
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
  if (Voice* v = Find(id)) v->loop = loop;
}

void AudioMixer::SetLowPassCutoff(VoiceId id, float hz) {
  Voice* v = Find(id);
  // Only NaN is refused, so an infinite cutoff is passed on to the filter.
  if (v && !std::isnan(hz)) v->filter.SetCutoff(hz);
}

float AudioMixer::GetTime(VoiceId id) const {
  const Voice* v = Find(id);
  // The position moves once per rendered block, so the time advances in steps. A looping voice
  // wraps only when its next frame is needed, so it can briefly read the clip's full length or
  // slightly more.
  return v ? static_cast<float>(v->position / AUDIO_SAMPLE_RATE) : 0.0f;
}

int AudioMixer::soundingVoices() const {
  return static_cast<int>(std::count_if(_voices.begin(), _voices.end(),
                                        [](const Voice& v) { return v.state == VoiceState::Playing; }));
}

void AudioMixer::AddBus(const std::string& name, float volume) {
  int index = BusIndex(name);
  if (index < 0) {
    index = static_cast<int>(_buses.size());
    _buses.emplace_back();
    Bus& bus = _buses.back();
    bus.name = name;
    bus.cutoff.logScale = true;
    bus.cutoff.Set(LowPassFilter::OPEN_CUTOFF);
    _busIndex.emplace(name, index);
  }
  Bus& bus = _buses[static_cast<size_t>(index)];
  bus.volume.Set(std::isfinite(volume) ? std::max(0.0f, volume) : 1.0f);
  // Setting the gain as well makes an unmuted bus start the next block at its new volume, whereas
  // SetBusVolume leaves the gain alone and so gets a one-block ramp.
  bus.gain = bus.volume.current;
}

bool AudioMixer::HasBus(const std::string& name) const {
  return BusIndex(name) >= 0;
}

void AudioMixer::SetBusVolume(const std::string& name, float volume) {
  int index = BusIndex(name);
  if (index < 0) {
    Debug::LogWarning("Audio bus '" + name + "' does not exist");
    return;
  }
  if (std::isfinite(volume)) _buses[static_cast<size_t>(index)].volume.Set(std::max(0.0f, volume));
}

void AudioMixer::SetBusLowPassCutoff(const std::string& name, float hz) {
  int index = BusIndex(name);
  if (index < 0) {
    Debug::LogWarning("Audio bus '" + name + "' does not exist");
    return;
  }
  if (!std::isnan(hz)) {
    _buses[static_cast<size_t>(index)].cutoff.Set(
        std::clamp(hz, LowPassFilter::MIN_CUTOFF, LowPassFilter::OPEN_CUTOFF));
  }
}

float AudioMixer::GetBusVolume(const std::string& name) const {
  int index = BusIndex(name);
  return index < 0 ? 0.0f : _buses[static_cast<size_t>(index)].volume.current;
}

void AudioMixer::SetBusMuted(const std::string& name, bool muted) {
  int index = BusIndex(name);
  if (index < 0) {
    Debug::LogWarning("Audio bus '" + name + "' does not exist");
    return;
  }
  _buses[static_cast<size_t>(index)].muted = muted;
}

bool AudioMixer::IsBusMuted(const std::string& name) const {
  int index = BusIndex(name);
  return index >= 0 && _buses[static_cast<size_t>(index)].muted;
}

float AudioMixer::GetBusLowPassCutoff(const std::string& name) const {
  int index = BusIndex(name);
  return index < 0 ? LowPassFilter::OPEN_CUTOFF : _buses[static_cast<size_t>(index)].cutoff.current;
}

void AudioMixer::SetListenerVolume(float volume) {
  if (std::isfinite(volume)) _listenerVolume = std::max(0.0f, volume);
}

// Drops unknown buses at registration, so TransitionTo can index without checking. Buses must
// therefore be added first: adding one later does not bring back a dropped setting.
void AudioMixer::AddSnapshot(const MixerSnapshot& snapshot) {
  MixerSnapshot kept{snapshot.name, {}};
  for (const auto& setting : snapshot.buses) {
    if (!HasBus(setting.bus)) {
      Debug::LogWarning("Mixer snapshot '" + snapshot.name + "' names unknown audio bus '" + setting.bus +
                        "'; that setting is ignored");
      continue;
    }
    kept.buses.push_back(setting);
  }
  _snapshots[snapshot.name] = std::move(kept);
}

bool AudioMixer::HasSnapshot(const std::string& name) const {
  return _snapshots.count(name) > 0;
}

void AudioMixer::TransitionTo(const std::string& name, float seconds) {
  auto it = _snapshots.find(name);
  if (it == _snapshots.end()) {
    Debug::LogWarning("Mixer snapshot '" + name + "' does not exist");
    return;
  }
  // Time is counted in frames: at 48 kHz, 0.5 s is 24000 frames, or 375 full blocks. Zero,
  // negative and non-finite times give 0, which MoveTo applies at once.
  const int64_t frames = std::isfinite(seconds) && seconds > 0
                             ? std::llround(static_cast<double>(seconds) * AUDIO_SAMPLE_RATE)
                             : 0;
  for (const auto& setting : it->second.buses) {
    // BusIndex cannot return -1 here, because AddSnapshot kept only existing buses and buses are
    // never removed.
    Bus& bus = _buses[static_cast<size_t>(BusIndex(setting.bus))];
    if (std::isfinite(setting.volume)) bus.volume.MoveTo(std::max(0.0f, setting.volume), frames);
    if (setting.lowPassCutoff && !std::isnan(*setting.lowPassCutoff)) {
      bus.cutoff.MoveTo(
          std::clamp(*setting.lowPassCutoff, LowPassFilter::MIN_CUTOFF, LowPassFilter::OPEN_CUTOFF), frames);
    }
  }
  // Recorded when the move starts, not when it ends, and later manual bus changes do not clear it.
  _currentSnapshot = name;
}

// Splits the request into blocks: 150 frames become 64, 64 and 22. Ramps span whatever length a
// block has, so the same total split into other calls can give different samples.
void AudioMixer::Render(float* out, int frames) {
  assert((out || frames <= 0) && "AudioMixer::Render needs a buffer of frames * 2 floats");
  for (int done = 0; done < frames;) {
    const int n = std::min(BLOCK, frames - done);
    RenderBlock(out + static_cast<size_t>(done) * 2, n);
    done += n;
  }
}

namespace {

// The per-frame gain ramp of a block is `from + step * (k + 1)` for frame k. RAMP[k] = k + 1, and
// RAMP2 holds each of those twice, for interleaved stereo; with the ramp read from a table the loops
// below are element-wise arithmetic, done four floats at a time, giving the same floats as a
// frame-by-frame loop.
constexpr size_t RAMP_FRAMES = 1024;
// With repeat 2 the entries run 1, 1, 2, 2 and so on, filling the array; with repeat 1 only the
// first half is filled and the rest stays zero.
constexpr auto MakeRamp(int repeat) {
  std::array<float, 2 * RAMP_FRAMES> r{};
  for (size_t i = 0; i < RAMP_FRAMES * static_cast<size_t>(repeat); ++i)
    r[i] = static_cast<float>(i / static_cast<size_t>(repeat) + 1);
  return r;
}
constexpr auto RAMP = MakeRamp(1);
constexpr auto RAMP2 = MakeRamp(2);

using Float4 = float __attribute__((vector_size(16)));
inline Float4 Load(const float* p) {
  Float4 v;
  // memcpy allows any float address; clip data read from an arbitrary frame need not be aligned to
  // 16 bytes.
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void Store(float* p, Float4 v) {
  std::memcpy(p, &v, sizeof v);
}
// std::clamp(x, -1, 1) lane by lane, with its comparisons in its order (a NaN passes through).
inline Float4 ClampUnit(Float4 x) {
  const Float4 lo = Float4{} - 1, hi = Float4{} + 1;
  return x < lo ? lo : (hi < x ? hi : x);
}

// dest[j] += src[j] * (from + step * ramp[j]) for j < count.
void AddRamped(float* __restrict dest, const float* __restrict src, const float* ramp, int count, float from,
               float step) {
  int j = 0;
  for (; j + 4 <= count; j += 4) Store(dest + j, Load(dest + j) + Load(src + j) * (from + step * Load(ramp + j)));
  for (; j < count; ++j) dest[j] += src[j] * (from + step * ramp[j]);
}

}  // namespace

// Adds up to one block of the voice to its bus: resample into _voiceBuffer, filter, then apply the
// gain ramp. RenderBlock must have cleared the bus buffers first.
bool AudioMixer::MixVoice(Voice& v, int n) {
  if (v.state == VoiceState::Free || (v.state == VoiceState::Paused && v.gain == 0.0f)) return false;
  static_assert(BLOCK <= static_cast<int>(RAMP_FRAMES));
  const AudioClip& clip = *v.clip;
  const int channels = clip.channels();
  const float* __restrict s = clip.samples().data();
  const int64_t frames = clip.frames();
  const double last = static_cast<double>(frames);
  float* __restrict buf = _voiceBuffer.data();
  double pos = v.position;
  bool ended = false;
  int i = 0;
  // At the clip's own rate from a whole frame, every frame of the block up to the clip's last lands
  // on a sample with nothing to interpolate: the same sums as below with a fraction of 0, in a loop
  // without the per-frame position tests.
  if (v.pitch == 1.0f && pos >= 0 && pos < last && pos == std::floor(pos)) {
    const auto index = static_cast<int64_t>(pos);
    // Stops one frame short of the clip's last, since each frame also reads its successor. From
    // frame 10 of a 12-frame clip the run is 1, and the loop below handles frame 11, where looping
    // matters.
    const int run = static_cast<int>(std::min<int64_t>(n, frames - 1 - index));
    const float* __restrict at = s + index * channels;
    const int count = run * channels;
    int k = 0;
    for (; k + 4 <= count; k += 4) {
      const Float4 a = Load(at + k);
      // The zero term is not quite a no-op: -0.0 plus 0.0 is 0.0, so a plain copy could differ in
      // bits from the general loop.
      Store(buf + k, a + (Load(at + k + channels) - a) * 0.0f);
    }
    for (; k < count; ++k) buf[k] = at[k] + (at[k + channels] - at[k]) * 0.0f;
    i = run;
    pos += run;
  }
  for (; i < n; ++i) {
    // Tested before reading, so a clip ending exactly at a block's edge is noticed one block
    // later: a 64-frame clip at pitch 1 sounds in one full block and is freed in the next.
    if (pos >= last) {
      if (!v.loop) {
        ended = true;
        break;
      }
      // A remainder, not one subtraction, because a step may span a short clip several times: at
      // pitch 16 in a 6-frame clip, 4 becomes 20 and wraps to 2.
      pos = std::fmod(pos, last);
    }
    const auto index = static_cast<int64_t>(pos);
    // Linear interpolation: position 10.25 gives sample 10 plus a quarter of the way to sample 11.
    const auto frac = static_cast<float>(pos - static_cast<double>(index));
    // The sample after the last is the first when looping, else the last one held.
    const int64_t next = index + 1 < frames ? index + 1 : (v.loop ? 0 : index);
    if (channels == 1) {
      buf[i] = s[index] + (s[next] - s[index]) * frac;
    } else {
      const float l = s[2 * index], r = s[2 * index + 1];
      buf[2 * i] = l + (s[2 * next] - l) * frac;
      buf[2 * i + 1] = r + (s[2 * next + 1] - r) * frac;
    }
    pos += v.pitch;
  }
  // Pads a clip that ended mid-block with silence, so the filter and the mix below always see n
  // frames and nothing is left from the previous voice in the shared buffer.
  std::fill(buf + static_cast<size_t>(i) * channels, buf + static_cast<size_t>(n) * channels, 0.0f);
  v.position = pos;
  v.filter.Process(buf, n, channels);

  const float from = v.gain, to = v.state == VoiceState::Playing ? v.volume : 0.0f;
  // The ramp reaches its target on the block's last frame: from 0 to 1 over 64 frames, frame 0
  // gets 1/64 and frame 63 gets 1, so the next block carries on without repeating a level.
  const float step = (to - from) / static_cast<float>(n);
  float* __restrict bus = _buses[static_cast<size_t>(v.bus)].buffer.data();
  if (channels == 1) {
    int k = 0;
    for (; k + 4 <= n; k += 4) {
      const Float4 x = Load(buf + k) * (from + step * Load(RAMP.data() + k));
      // Each mono sample goes to both channels: x0 x0 x1 x1 here, x2 x2 x3 x3 in the next line.
      Store(bus + 2 * k, Load(bus + 2 * k) + __builtin_shufflevector(x, x, 0, 0, 1, 1));
      Store(bus + 2 * k + 4, Load(bus + 2 * k + 4) + __builtin_shufflevector(x, x, 2, 2, 3, 3));
    }
    for (; k < n; ++k) {
      const float x = buf[k] * (from + step * RAMP[static_cast<size_t>(k)]);
      bus[2 * k] += x;
      bus[2 * k + 1] += x;
    }
  } else {
    AddRamped(bus, buf, RAMP2.data(), 2 * n, from, step);
  }
  // Stores the target itself rather than the computed end of the ramp, so no rounding builds up
  // and the paused test for a gain of exactly 0 works.
  v.gain = to;
  if (ended || v.state == VoiceState::Stopping) v.state = VoiceState::Free;
  return true;
}

void AudioMixer::RenderBlock(float* out, int n) {
  for (Bus& bus : _buses) {
    // Values advance before mixing, so the gain ramps below end at the value belonging to this
    // block's last frame.
    bus.volume.Advance(n);
    bus.cutoff.Advance(n);
    bus.heard = false;
    std::fill(bus.buffer.begin(), bus.buffer.begin() + 2 * n, 0.0f);
  }
  for (Voice& v : _voices)
    if (MixVoice(v, n)) _buses[static_cast<size_t>(v.bus)].heard = true;

  // Buses in reverse so that the master bus (index 0) is last and collects the others.
  for (size_t b = _buses.size(); b-- > 0;) {
    Bus& bus = _buses[b];
    bus.filter.SetCutoff(bus.cutoff.current);
    const float from = bus.gain, to = bus.muted ? 0.0f : bus.volume.current;
    // Updated even for a bus about to be skipped, so that when it sounds again it does not ramp
    // from an outdated level.
    bus.gain = to;
    // A bus that no voice reached this block holds silence, and so does its filter once its history
    // has died away: it would add nothing to the master bus.
    const bool silent = !bus.heard && bus.filter.settled();
    // The master bus is never skipped, because Render promises to overwrite the output even with
    // silence.
    if (b != 0 && silent) continue;
    if (b != 0) _buses[0].heard = true;
    bus.filter.Process(bus.buffer.data(), n, 2);
    const float step = (to - from) / static_cast<float>(n);
    const float* __restrict src = bus.buffer.data();
    if (b == 0) {
      // The master bus writes the output, with the listener volume on top.
      float* __restrict dest = out;
      const float lfrom = _listenerGain, lstep = (_listenerVolume - _listenerGain) / static_cast<float>(n);
      _listenerGain = _listenerVolume;
      std::array<float, BLOCK> left;  // channel 0, for the spectrum's history; written below
      if (silent) {
        std::fill(dest, dest + 2 * n, 0.0f);
        std::fill(left.begin(), left.begin() + n, 0.0f);
      } else {
        int j = 0;
        for (; j + 4 <= 2 * n; j += 4) {
          const Float4 ramp = Load(RAMP2.data() + j);
          const Float4 v = ClampUnit(Load(src + j) * ((from + step * ramp) * (lfrom + lstep * ramp)));
          Store(dest + j, v);
          // Lanes 0 and 2 are the left samples of two frames: at j = 4 they go to left[2] and
          // left[3].
          left[static_cast<size_t>(j / 2)] = v[0];
          left[static_cast<size_t>(j / 2 + 1)] = v[2];
        }
        for (; j < 2 * n; ++j) {
          const float ramp = RAMP2[static_cast<size_t>(j)];
          dest[j] = std::clamp(src[j] * ((from + step * ramp) * (lfrom + lstep * ramp)), -1.0f, 1.0f);
          if (j % 2 == 0) left[static_cast<size_t>(j / 2)] = dest[j];
        }
      }
      // Copies in pieces where the ring wraps: with 40 places left before its end, a 64-frame
      // block writes 40 there and 24 at the start.
      for (int k = 0; k < n;) {
        const int run = std::min(n - k, SPECTRUM_WINDOW - _historyPos);
        std::memcpy(_history.data() + _historyPos, left.data() + k, static_cast<size_t>(run) * sizeof(float));
        k += run;
        _historyPos = (_historyPos + run) % SPECTRUM_WINDOW;
      }
    } else {
      AddRamped(_buses[0].buffer.data(), src, RAMP2.data(), 2 * n, from, step);
    }
  }
  _renderedFrames += n;
}

void AudioMixer::GetSpectrum(float* out) {
  assert(out && "AudioMixer::GetSpectrum needs room for SPECTRUM_BANDS floats");
  for (int i = 0; i < SPECTRUM_WINDOW; ++i) {
    // _historyPos is the next place to be overwritten and so the oldest sample; reading from there
    // puts the window in time order. Until the ring has filled once, the window begins with zeros.
    _ordered[static_cast<size_t>(i)] = _history[static_cast<size_t>((_historyPos + i) % SPECTRUM_WINDOW)];
  }
  _analyzer.Analyze(_ordered.data(), out);
}

}  // namespace eng
