#pragma once
// The software mixer: voices play clips into named buses, buses feed the master bus, the master bus
// and the listener volume shape the stereo output. It is not thread-safe: the audio device's
// callback and the main thread share it only under AudioDevice's lock. Render is deterministic: the
// same calls and the same Render lengths give the same samples, and time (for snapshot transitions)
// is the count of frames rendered, never the wall clock.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/audio/FrequencyAnalyzer.h"

namespace eng {

// Names one play of a clip. Once the voice is done (finished, stopped) the id goes stale: every call
// with it is ignored and IsPlaying(id) answers false, even after the mixer reuses the slot for another
// voice.
struct VoiceId {
  uint32_t slot = UINT32_MAX;
  uint32_t generation = 0;
  bool valid() const { return slot != UINT32_MAX; }
  bool operator==(const VoiceId&) const = default;
};

struct VoiceParams {
  float volume = 1.0f;  // 0..1 (higher values amplify)
  float pitch = 1.0f;   // playback rate: 2 is an octave up at half the duration
  bool loop = false;
  float lowPassCutoff = LowPassFilter::OPEN_CUTOFF;  // Hz
  std::string bus{};                                 // empty: the master bus
};

// A named set of bus settings that TransitionTo moves the mixer to. Buses it does not name keep
// their settings.
struct MixerSnapshot {
  struct BusSetting {
    std::string bus;
    float volume = 1.0f;
    std::optional<float> lowPassCutoff;  // Hz; none leaves the bus's filter as it is
  };
  std::string name;
  std::vector<BusSetting> buses;
};

class AudioMixer {
 public:
  static constexpr const char* MASTER_BUS = "Master";
  static constexpr int MAX_VOICES = 256;
  static constexpr float MIN_PITCH = 1.0f / 16.0f;
  static constexpr float MAX_PITCH = 16.0f;

  AudioMixer();

  // Starts the clip from its beginning on a new voice. An empty or missing clip plays nothing and
  // returns an invalid id; so does a full mixer (MAX_VOICES sounding), with a warning. An unknown bus
  // logs a warning and plays on the master bus. The voice starts sounding at the next Render.
  VoiceId Play(AudioClipPtr clip, const VoiceParams& params = {});
  // Ends the voice (after a fade of a few milliseconds, so it does not click); its id goes stale.
  void Stop(VoiceId id);
  // Holds the voice where it is (fading out briefly); Resume carries on from there.
  void Pause(VoiceId id);
  void Resume(VoiceId id);
  // True while the voice is sounding: started, not paused, not stopped, not finished.
  bool IsPlaying(VoiceId id) const;
  bool IsPaused(VoiceId id) const;
  // Volume changes glide over one mixing block; pitch and cutoff apply from the next block. Values
  // that are not numbers are ignored; pitch is clamped to MIN_PITCH..MAX_PITCH, volume to 0 or more.
  void SetVolume(VoiceId id, float volume);
  void SetPitch(VoiceId id, float pitch);
  void SetLoop(VoiceId id, bool loop);
  void SetLowPassCutoff(VoiceId id, float hz);
  // The voice's playing position in seconds of the clip, or 0 for a stale id.
  float GetTime(VoiceId id) const;
  int soundingVoices() const;

  // Adds a bus feeding the master bus; adding an existing name only sets its volume.
  void AddBus(const std::string& name, float volume = 1.0f);
  bool HasBus(const std::string& name) const;
  // Setting a bus by hand ends any snapshot transition of that value. Unknown buses log a warning.
  void SetBusVolume(const std::string& name, float volume);
  void SetBusLowPassCutoff(const std::string& name, float hz);
  // The bus's current value (mid-transition, where the transition has got to); 0 and 22000 for an
  // unknown bus.
  float GetBusVolume(const std::string& name) const;
  float GetBusLowPassCutoff(const std::string& name) const;
  // A muted bus is silent whatever its volume; snapshots move its volume on underneath and it
  // sounds at that volume again when unmuted. Unknown buses log a warning (and read as not muted).
  void SetBusMuted(const std::string& name, bool muted);
  bool IsBusMuted(const std::string& name) const;

  // The final gain on the output; 0 mutes everything (the spectrum too).
  void SetListenerVolume(float volume);
  float listenerVolume() const { return _listenerVolume; }

  // Registers (or replaces) a snapshot. Settings for buses that do not exist are dropped with a
  // warning.
  void AddSnapshot(const MixerSnapshot& snapshot);
  bool HasSnapshot(const std::string& name) const;
  // Moves every bus the snapshot names from its current value to the snapshot's over `seconds` of
  // rendered output (volume linearly, cutoff along a log-frequency line); 0 or less applies it at
  // once. A transition under way is replaced, starting from where it had got to. An unknown
  // name logs a warning and changes nothing.
  void TransitionTo(const std::string& name, float seconds);
  // The last snapshot transitioned to, or empty.
  const std::string& currentSnapshot() const { return _currentSnapshot; }

  // Mixes `frames` stereo frames into `out` (interleaved left, right), overwriting it. Samples are
  // limited to -1..1.
  void Render(float* out, int frames);
  int64_t renderedFrames() const { return _renderedFrames; }

  // The amplitude spectrum (SPECTRUM_BANDS bands, see FrequencyAnalyzer) of the last SPECTRUM_WINDOW
  // samples of the output's left channel (channel 0), as heard: after buses and listener volume.
  void GetSpectrum(float* out);

 private:
  static constexpr int BLOCK = 64;  // frames mixed per parameter update

  enum class VoiceState { Free, Playing, Paused, Stopping };
  struct Voice {
    AudioClipPtr clip;  // kept until the slot is reused, so the audio thread never frees a clip
    uint32_t generation = 0;
    VoiceState state = VoiceState::Free;
    double position = 0;         // in frames of the clip
    float volume = 1, gain = 0;  // gain: what the last block ended at
    float pitch = 1;
    bool loop = false;
    int bus = 0;
    LowPassFilter filter;
  };
  struct Value {  // a bus parameter that a snapshot may move
    float current = 0;
    float from = 0, to = 0;
    int64_t elapsed = 0, duration = 0;  // frames; moving while elapsed < duration
    bool logScale = false;              // cutoffs glide in log frequency
    void Set(float v) { current = to = v, elapsed = duration = 0; }
    void MoveTo(float target, int64_t frames);
    void Advance(int frames);
  };
  struct Bus {
    std::string name;
    Value volume, cutoff;
    float gain = 1;  // what the last block ended at
    bool muted = false;
    LowPassFilter filter;
    bool heard = false;  // a voice (or, for the master bus, another bus) was mixed in this block
    std::array<float, BLOCK * 2> buffer{};
  };

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  int BusIndex(const std::string& name) const;
  // Whether the voice was mixed into its bus (a free or silent paused voice is not).
  bool MixVoice(Voice& v, int frames);
  void RenderBlock(float* out, int frames);

  std::vector<Voice> _voices;
  std::vector<Bus> _buses;
  std::unordered_map<std::string, int> _busIndex;
  std::unordered_map<std::string, MixerSnapshot> _snapshots;
  std::string _currentSnapshot;
  float _listenerVolume = 1, _listenerGain = 1;
  int64_t _renderedFrames = 0;
  std::array<float, BLOCK * 2> _voiceBuffer{};
  std::array<float, SPECTRUM_WINDOW> _history{};  // ring of channel 0 of the output
  int _historyPos = 0;
  FrequencyAnalyzer _analyzer;
  std::array<float, SPECTRUM_WINDOW> _ordered{};
};

}  // namespace eng
