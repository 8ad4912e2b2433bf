#pragma once
// The engine's sound output as an engine system: owns the AudioDevice (and so the mixer) and the
// clips loaded from content files. With a device the device pulls samples itself; headless, the
// system renders each frame's share at the end of the frame (unscaled time, so a paused time scale
// does not stop sounds), which keeps a run repeatable frame for frame on the virtual clock.
//
// One audio system is current at a time (the most recently constructed live one): SoundSource
// plays through it. Construct it after the engine; it registers itself and unregisters when
// destroyed. Main thread only.
#include <map>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"

namespace eng {

class AudioSystem final : public EngineSystem {
 public:
  // Device: the default output, or SDL's dummy driver when there is no sound card (see
  // AudioDevice::Open). Headless: no device; the frame loop renders the output.
  AudioSystem(Engine& engine, AudioOutputMode mode);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* TryCurrent();

  AudioDevice& device() { return _device; }
  AudioDevice::MixerLock LockMixer() { return _device.Lock(); }

  // The clip of a sound file under the content root ("sounds/hit.wav"), loaded once and kept for
  // the system's life. A file that cannot be read logs its error once and gives an empty clip.
  AudioClipPtr LoadClip(const std::string& contentPath);

  // Headless: renders the frame's unscaled time into the mixer. Runs once per frame, last.
  void OnEndFrame() override;

 private:
  Engine& _engine;
  AudioDevice _device;
  std::map<std::string, AudioClipPtr> _clips;
  AudioSystem* _previous = nullptr;
};

}  // namespace eng
