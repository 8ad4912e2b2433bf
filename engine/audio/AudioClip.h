#pragma once
// A sound's samples, decoded once and shared by every voice that plays it. Samples are floats in
// -1..1 at the mixer's rate, interleaved when stereo; a clip never changes after it is made, so the
// audio thread may read it while the main thread holds another reference.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Every clip and the mixer's output run at this rate; loading converts to it.
inline constexpr int AUDIO_SAMPLE_RATE = 48000;

class AudioClip {
 public:
  AudioClip() = default;
  // Takes interleaved samples of 1 or 2 channels at AUDIO_SAMPLE_RATE; a partial last frame is
  // dropped.
  AudioClip(std::vector<float> samples, int channels);

  // Loads by file extension (".wav" or ".ogg", any case). Any failure logs an error naming the file
  // and returns an empty clip. More than two channels are mixed down to stereo.
  static AudioClip Load(const std::string& path);
  static AudioClip LoadWav(const std::string& path);
  static AudioClip LoadOgg(const std::string& path);

  bool empty() const { return _frames == 0; }
  int channels() const { return _channels; }
  int64_t frames() const { return _frames; }
  float duration() const { return static_cast<float>(_frames) / AUDIO_SAMPLE_RATE; }
  const std::vector<float>& samples() const { return _samples; }
  // The sample at a frame and channel; 0 outside the clip.
  float Sample(int64_t frame, int channel) const;

 private:
  std::vector<float> _samples;
  int _channels = 1;
  int64_t _frames = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
