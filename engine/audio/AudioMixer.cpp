#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

void AudioMixer::Value::MoveTo(float target, int64_t frames) {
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
  if (logScale) {
    current = static_cast<float>(std::exp(std::log(from) + (std::log(to) - std::log(from)) * t));
  } else {
    current = static_cast<float>(from + (to - from) * t);
  }
  if (elapsed >= duration) current = to;
}

AudioMixer::AudioMixer() {
  AddBus(MASTER_BUS);
}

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
  v.filter.Reset();
  return {static_cast<uint32_t>(slot), v.generation};
}

void AudioMixer::Stop(VoiceId id) {
  if (Voice* v = Find(id)) v->state = VoiceState::Stopping;
}

void AudioMixer::Pause(VoiceId id) {
  Voice* v = Find(id);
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
  if (v && !std::isnan(hz)) v->filter.SetCutoff(hz);
}

float AudioMixer::GetTime(VoiceId id) const {
  const Voice* v = Find(id);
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

float AudioMixer::GetBusLowPassCutoff(const std::string& name) const {
  int index = BusIndex(name);
  return index < 0 ? LowPassFilter::OPEN_CUTOFF : _buses[static_cast<size_t>(index)].cutoff.current;
}

void AudioMixer::SetListenerVolume(float volume) {
  if (std::isfinite(volume)) _listenerVolume = std::max(0.0f, volume);
}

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
  const int64_t frames = std::isfinite(seconds) && seconds > 0
                             ? std::llround(static_cast<double>(seconds) * AUDIO_SAMPLE_RATE)
                             : 0;
  for (const auto& setting : it->second.buses) {
    Bus& bus = _buses[static_cast<size_t>(BusIndex(setting.bus))];
    if (std::isfinite(setting.volume)) bus.volume.MoveTo(std::max(0.0f, setting.volume), frames);
    if (setting.lowPassCutoff && !std::isnan(*setting.lowPassCutoff)) {
      bus.cutoff.MoveTo(
          std::clamp(*setting.lowPassCutoff, LowPassFilter::MIN_CUTOFF, LowPassFilter::OPEN_CUTOFF), frames);
    }
  }
  _currentSnapshot = name;
}

void AudioMixer::Render(float* out, int frames) {
  assert((out || frames <= 0) && "AudioMixer::Render needs a buffer of frames * 2 floats");
  for (int done = 0; done < frames;) {
    const int n = std::min(BLOCK, frames - done);
    RenderBlock(out + static_cast<size_t>(done) * 2, n);
    done += n;
  }
}

void AudioMixer::MixVoice(Voice& v, int n) {
  if (v.state == VoiceState::Free || (v.state == VoiceState::Paused && v.gain == 0.0f)) return;
  const AudioClip& clip = *v.clip;
  const int channels = clip.channels();
  const float* s = clip.samples().data();
  const int64_t frames = clip.frames();
  const double last = static_cast<double>(frames);
  float* buf = _voiceBuffer.data();
  double pos = v.position;
  bool ended = false;
  int i = 0;
  for (; i < n; ++i) {
    if (pos >= last) {
      if (!v.loop) {
        ended = true;
        break;
      }
      pos = std::fmod(pos, last);
    }
    const auto index = static_cast<int64_t>(pos);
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
  std::fill(buf + static_cast<size_t>(i) * channels, buf + static_cast<size_t>(n) * channels, 0.0f);
  v.position = pos;
  v.filter.Process(buf, n, channels);

  const float from = v.gain, to = v.state == VoiceState::Playing ? v.volume : 0.0f;
  const float step = (to - from) / static_cast<float>(n);
  float* bus = _buses[static_cast<size_t>(v.bus)].buffer.data();
  if (channels == 1) {
    for (int k = 0; k < n; ++k) {
      const float x = buf[k] * (from + step * static_cast<float>(k + 1));
      bus[2 * k] += x;
      bus[2 * k + 1] += x;
    }
  } else {
    for (int k = 0; k < n; ++k) {
      const float g = from + step * static_cast<float>(k + 1);
      bus[2 * k] += buf[2 * k] * g;
      bus[2 * k + 1] += buf[2 * k + 1] * g;
    }
  }
  v.gain = to;
  if (ended || v.state == VoiceState::Stopping) v.state = VoiceState::Free;
}

void AudioMixer::RenderBlock(float* out, int n) {
  for (Bus& bus : _buses) {
    bus.volume.Advance(n);
    bus.cutoff.Advance(n);
    std::fill(bus.buffer.begin(), bus.buffer.begin() + 2 * n, 0.0f);
  }
  for (Voice& v : _voices) MixVoice(v, n);

  // Buses in reverse so that the master bus (index 0) is last and collects the others.
  for (size_t b = _buses.size(); b-- > 0;) {
    Bus& bus = _buses[b];
    bus.filter.SetCutoff(bus.cutoff.current);
    bus.filter.Process(bus.buffer.data(), n, 2);
    const float from = bus.gain, to = bus.volume.current;
    const float step = (to - from) / static_cast<float>(n);
    float* dest = b == 0 ? out : _buses[0].buffer.data();
    const float* src = bus.buffer.data();
    if (b == 0) {
      // The master bus writes the output, with the listener volume on top.
      const float lfrom = _listenerGain, lstep = (_listenerVolume - _listenerGain) / static_cast<float>(n);
      for (int k = 0; k < n; ++k) {
        const float g =
            (from + step * static_cast<float>(k + 1)) * (lfrom + lstep * static_cast<float>(k + 1));
        dest[2 * k] = std::clamp(src[2 * k] * g, -1.0f, 1.0f);
        dest[2 * k + 1] = std::clamp(src[2 * k + 1] * g, -1.0f, 1.0f);
        _history[static_cast<size_t>(_historyPos)] = dest[2 * k];
        _historyPos = (_historyPos + 1) % SPECTRUM_WINDOW;
      }
      _listenerGain = _listenerVolume;
    } else {
      for (int k = 0; k < 2 * n; k += 2) {
        const float g = from + step * static_cast<float>(k / 2 + 1);
        dest[k] += src[k] * g;
        dest[k + 1] += src[k + 1] * g;
      }
    }
    bus.gain = to;
  }
  _renderedFrames += n;
}

void AudioMixer::GetSpectrum(float* out) {
  assert(out && "AudioMixer::GetSpectrum needs room for SPECTRUM_BANDS floats");
  for (int i = 0; i < SPECTRUM_WINDOW; ++i) {
    _ordered[static_cast<size_t>(i)] = _history[static_cast<size_t>((_historyPos + i) % SPECTRUM_WINDOW)];
  }
  _analyzer.Analyze(_ordered.data(), out);
}

}  // namespace eng
