#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

AudioDevice::MixerLock::MixerLock(AudioMixer& mixer, SDL_AudioDeviceID device)
    : _mixer(mixer), _device(device) {
  if (_device) SDL_LockAudioDevice(_device);
}

AudioDevice::MixerLock::~MixerLock() {
  if (_device) SDL_UnlockAudioDevice(_device);
}

AudioDevice::~AudioDevice() {
  Close();
}

void AudioDevice::Callback(void* userdata, Uint8* stream, int length) {
  auto* self = static_cast<AudioDevice*>(userdata);
  self->_mixer.Render(reinterpret_cast<float*>(stream), length / static_cast<int>(2 * sizeof(float)));
}

bool AudioDevice::OpenWithCurrentDriver(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  _ownsSubsystem = true;
  SDL_AudioSpec want{};
  want.freq = AUDIO_SAMPLE_RATE;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = &AudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts whatever the hardware wants from the mixer's format.
  _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (_device == 0) {
    error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _ownsSubsystem = false;
    return false;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  _driver = driver ? driver : "";
  SDL_PauseAudioDevice(_device, 0);
  return true;
}

bool AudioDevice::Open(AudioOutputMode mode) {
  Close();
  _advancedSeconds = 0;
  _advancedFrames = 0;
  if (mode == AudioOutputMode::Headless) return true;
  std::string error;
  if (OpenWithCurrentDriver(error)) return true;
  Debug::LogWarning("Audio device could not be opened (" + error + "); using the dummy audio driver");
  // The hint only steers the driver choice while the subsystem starts; it is cleared right after so
  // that it does not outlive this call.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  bool opened = OpenWithCurrentDriver(error);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (opened) return true;
  Debug::LogError("Audio output could not be opened even with the dummy driver (" + error +
                  "); running without sound output");
  return false;
}

void AudioDevice::Close() {
  if (_device) {
    SDL_CloseAudioDevice(_device);  // waits for a running callback to return
    _device = 0;
  }
  if (_ownsSubsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    _ownsSubsystem = false;
  }
  _driver.clear();
}

void AudioDevice::Advance(double seconds) {
  if (_device || !(seconds > 0) || !std::isfinite(seconds)) return;
  _advancedSeconds += std::min(seconds, 1.0);
  // The tolerance absorbs rounding in the summed time (72 steps of 1/144 s sum just below 0.5 s).
  const auto due = static_cast<int64_t>(std::floor(_advancedSeconds * AUDIO_SAMPLE_RATE + 1e-6));
  const int frames = static_cast<int>(std::clamp<int64_t>(due - _advancedFrames, 0, AUDIO_SAMPLE_RATE));
  _advancedFrames = std::max(_advancedFrames, due);
  if (frames <= 0) return;
  _scratch.resize(static_cast<size_t>(frames) * 2);
  _mixer.Render(_scratch.data(), frames);
}

}  // namespace eng
