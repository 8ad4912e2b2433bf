#pragma once
// The sound output: owns the mixer and feeds it to SDL's audio device, whose callback renders on
// SDL's audio thread. The main thread reaches the mixer only through Lock(), which keeps the callback
// out for as long as the returned handle lives. In headless mode no device runs and the frame loop
// renders the frame's share of samples itself with Advance, so time moves with the virtual clock.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace eng {

enum class AudioOutputMode { Device, Headless };

class AudioDevice {
 public:
  // Exclusive access to the mixer; the audio callback waits until it is destroyed. Keep it short.
  class MixerLock {
   public:
    MixerLock(const MixerLock&) = delete;
    MixerLock& operator=(const MixerLock&) = delete;
    ~MixerLock();
    AudioMixer& operator*() const { return _mixer; }
    AudioMixer* operator->() const { return &_mixer; }

   private:
    friend class AudioDevice;
    MixerLock(AudioMixer& mixer, SDL_AudioDeviceID device);
    AudioMixer& _mixer;
    SDL_AudioDeviceID _device;
  };

  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Device mode opens the default output (48 kHz float stereo); when SDL's default driver cannot
  // start or open a device it logs a warning and uses the "dummy" driver, which consumes samples
  // at the real rate without a sound card. Should that fail as well, it logs an error and runs
  // headless, so the game plays on silently. Returns false only in that last case. Opening again
  // closes first.
  bool Open(AudioOutputMode mode);
  // Stops the callback and releases the device; the mixer and its state stay.
  void Close();

  bool isOpen() const { return _device != 0; }
  bool isHeadless() const { return _device == 0; }
  // The SDL driver in use ("dummy", "pulseaudio", ...), empty when headless.
  const std::string& driverName() const { return _driver; }

  MixerLock Lock() { return MixerLock(_mixer, _device); }

  // Headless: renders `seconds` of output, at most one second per call (a stall does not turn into
  // a long render), and drops it; frames rendered since Open follow the summed time, so fractions of
  // a frame are never lost, keeping the spectrum and transitions current. With a device: does nothing, since
  // the device pulls samples itself. Call once per frame with the frame's time.
  void Advance(double seconds);

 private:
  static void Callback(void* userdata, Uint8* stream, int length);
  bool OpenWithCurrentDriver(std::string& error);

  AudioMixer _mixer;  // declared before the device so that it outlives the callback
  SDL_AudioDeviceID _device = 0;
  bool _ownsSubsystem = false;
  std::string _driver;
  double _advancedSeconds = 0;  // since Open, in headless mode
  int64_t _advancedFrames = 0;
  std::vector<float> _scratch;
};

}  // namespace eng
