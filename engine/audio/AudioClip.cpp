#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"

namespace eng {
namespace {

AudioClip Fail(const std::string& path, const std::string& reason) {
  Debug::LogError("Audio clip '" + path + "' could not be loaded: " + reason);
  return {};
}

// Runs one SDL conversion and collects all of its output. Returns false with SDL's reason in `error`.
bool RunStream(const void* data, int bytes, SDL_AudioFormat format, int channels, int rate, int outChannels,
               int outRate, std::vector<float>& out, std::string& error) {
  SDL_AudioStream* stream = SDL_NewAudioStream(format, static_cast<Uint8>(channels), rate, AUDIO_F32SYS,
                                               static_cast<Uint8>(outChannels), outRate);
  if (!stream) {
    error = SDL_GetError();
    return false;
  }
  bool ok = SDL_AudioStreamPut(stream, data, bytes) == 0 && SDL_AudioStreamFlush(stream) == 0;
  out.clear();
  // The stream hands out its converted data in chunks: take until it has nothing left.
  for (int available = 0; ok && (available = SDL_AudioStreamAvailable(stream)) > 0;) {
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(available) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream, out.data() + at, available);
    ok = got > 0;
    out.resize(at + static_cast<size_t>(std::max(got, 0)) / sizeof(float));
  }
  if (!ok) error = SDL_GetError();
  SDL_FreeAudioStream(stream);
  return ok;
}

// Converts decoded audio of any SDL format, channel count and rate to the mixer's float format at
// AUDIO_SAMPLE_RATE, keeping mono as mono and folding more than two channels into stereo. Returns
// false with SDL's reason in `error` when SDL refuses the conversion.
bool ConvertToMixerFormat(const void* data, int bytes, SDL_AudioFormat format, int channels, int rate,
                          std::vector<float>& out, int& outChannels, std::string& error) {
  outChannels = channels >= 2 ? 2 : 1;
  std::vector<float> floats;
  if (!RunStream(data, bytes, format, channels, rate, outChannels, rate, floats, error)) return false;
  if (rate == AUDIO_SAMPLE_RATE) {
    out = std::move(floats);
    return true;
  }
  // SDL's resampler keeps back the last few hundred frames even when flushed, so the input gets a
  // tail of silence and the output is cut to the length the rates give.
  const auto frames = static_cast<int64_t>(floats.size()) / outChannels;
  const int64_t wanted = frames * AUDIO_SAMPLE_RATE / rate;
  floats.resize(floats.size() + static_cast<size_t>((rate / 10 + 1024) * outChannels), 0.0f);
  if (floats.size() * sizeof(float) > static_cast<size_t>(INT32_MAX)) {
    error = "file too large";
    return false;
  }
  if (!RunStream(floats.data(), static_cast<int>(floats.size() * sizeof(float)), AUDIO_F32SYS, outChannels,
                 rate, outChannels, AUDIO_SAMPLE_RATE, out, error)) {
    return false;
  }
  out.resize(static_cast<size_t>(wanted * outChannels), 0.0f);
  return true;
}

std::string LowerExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

}  // namespace

AudioClip::AudioClip(std::vector<float> samples, int channels) : _samples(std::move(samples)) {
  assert((channels == 1 || channels == 2) && "AudioClip takes mono or stereo samples; mix others down first");
  _channels = channels == 2 ? 2 : 1;
  _frames = static_cast<int64_t>(_samples.size()) / _channels;
  _samples.resize(static_cast<size_t>(_frames * _channels));
}

float AudioClip::Sample(int64_t frame, int channel) const {
  if (frame < 0 || frame >= _frames || channel < 0 || channel >= _channels) return 0.0f;
  return _samples[static_cast<size_t>(frame * _channels + channel)];
}

AudioClip AudioClip::Load(const std::string& path) {
  std::string ext = LowerExtension(path);
  if (ext == ".wav") return LoadWav(path);
  if (ext == ".ogg") return LoadOgg(path);
  return Fail(path, "unsupported file type '" + ext + "' (expected .wav or .ogg)");
}

AudioClip AudioClip::LoadWav(const std::string& path) {
  SDL_AudioSpec wavFormat{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &wavFormat, &buffer, &length)) return Fail(path, SDL_GetError());
  std::vector<float> samples;
  int channels = 1;
  std::string error;
  bool ok = length <= static_cast<Uint32>(INT32_MAX) &&
            ConvertToMixerFormat(buffer, static_cast<int>(length), wavFormat.format, wavFormat.channels,
                                 wavFormat.freq, samples, channels, error);
  SDL_FreeWAV(buffer);
  if (!ok) return Fail(path, error.empty() ? "file too large" : error);
  if (samples.empty()) return Fail(path, "no samples");
  return AudioClip(std::move(samples), channels);
}

AudioClip AudioClip::LoadOgg(const std::string& path) {
  OggVorbis_File file;
  int openResult = ov_fopen(path.c_str(), &file);
  if (openResult != 0) {
    return Fail(path,
                openResult == OV_ENOTVORBIS ? "not an Ogg Vorbis file" : "cannot open or read the file");
  }
  vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels < 1 || info->rate < 1 || info->rate > INT32_MAX) {
    ov_clear(&file);
    return Fail(path, "invalid stream header");
  }
  const int channels = info->channels;
  const int rate = static_cast<int>(info->rate);
  std::vector<float> interleaved;
  int section = 0;
  for (;;) {
    float** pcm = nullptr;
    long got = ov_read_float(&file, &pcm, 4096, &section);
    if (got == 0) break;
    if (got < 0) {
      if (got == OV_HOLE) continue;  // a gap in the stream: decoding carries on after it
      ov_clear(&file);
      return Fail(path, "corrupt audio data");
    }
    // A chained stream may change its channel count; the first section's layout is the clip's.
    vorbis_info* now = ov_info(&file, section);
    if (!now || now->channels != channels) {
      ov_clear(&file);
      return Fail(path, "channel count changes inside the stream");
    }
    for (long i = 0; i < got; ++i) {
      for (int c = 0; c < channels; ++c) interleaved.push_back(pcm[c][i]);
    }
  }
  ov_clear(&file);
  if (interleaved.empty()) return Fail(path, "no samples");
  if (interleaved.size() * sizeof(float) > static_cast<size_t>(INT32_MAX))
    return Fail(path, "file too large");
  std::vector<float> samples;
  int outChannels = 1;
  std::string error;
  if (!ConvertToMixerFormat(interleaved.data(), static_cast<int>(interleaved.size() * sizeof(float)),
                            AUDIO_F32SYS, channels, rate, samples, outChannels, error)) {
    return Fail(path, error);
  }
  if (samples.empty()) return Fail(path, "no samples");
  return AudioClip(std::move(samples), outChannels);
}

}  // namespace eng
