/*
 * Turns recorded frames into an animated WebP file and reads back such a file's size, frame count
 * and length. WriteWebp checks the frames, encodes them one after another in memory, then writes a
 * temporary file and renames it over the target. ReadWebpInfo loads a file whole and decodes it
 * frame by frame, which shows that it is complete and yields the duration. The libwebp objects are
 * freed by hand, so an added early return must free them too.
 */
#include "engine/render/AnimatedImage.h"

#include <webp/demux.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {
constexpr std::uintmax_t MAX_CLIP_BYTES = 64u << 20;  // a reader's bound: no clip of ours is near it

bool Fail(const std::filesystem::path& path, const std::string& why) {
  Debug::LogError("The clip " + path.string() + " cannot be written: " + why);
  return false;
}
}  // namespace

bool AnimatedImage::WriteWebp(const std::filesystem::path& path, const std::deque<ClipFrame>& frames,
                              int framesPerSecond) {
  if (frames.empty()) return Fail(path, "no frames were recorded");
  const int w = frames.front().width, h = frames.front().height;
  for (const ClipFrame& f : frames)
    if (f.width != w || f.height != h || f.rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4)
      return Fail(path, "the frames differ in size");
  // Whole milliseconds: 30 frames per second gives 33, and a rate of 0 or less counts as 1, giving
  // 1000.
  const int frameMs = 1000 / std::max(framesPerSecond, 1);

  WebPAnimEncoderOptions options;
  if (!WebPAnimEncoderOptionsInit(&options)) return Fail(path, "the encoder library does not match its header");
  options.anim_params.loop_count = 0;  // loops, as a shared clip does
  WebPAnimEncoder* encoder = WebPAnimEncoderNew(w, h, &options);
  if (!encoder) return Fail(path, "the encoder cannot be made");
  WebPConfig config;
  WebPConfigInit(&config);
  config.quality = 70;
  config.method = 2;  // fast: a clip is made while the game runs
  bool ok = true;
  int timestamp = 0;
  // A timestamp is the moment its frame starts: three frames at 10 per second start at 0, 100 and
  // 200.
  for (const ClipFrame& f : frames) {
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.width = w;
    picture.height = h;
    picture.use_argb = 1;
    ok = WebPPictureImportRGBA(&picture, f.rgba.data(), w * 4) &&
         WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
    WebPPictureFree(&picture);
    if (!ok) break;
    timestamp += frameMs;
  }
  WebPData data;
  WebPDataInit(&data);
  // The null frame marks the end of the clip, 300 in that example, which gives the last frame its
  // duration.
  ok = ok && WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr) && WebPAnimEncoderAssemble(encoder, &data);
  // The message belongs to the encoder, so it is copied before the encoder is deleted.
  std::string why = ok ? std::string() : std::string("encoding failed: ") + WebPAnimEncoderGetError(encoder);
  WebPAnimEncoderDelete(encoder);
  if (!ok) {
    WebPDataClear(&data);
    return Fail(path, why);
  }

  std::error_code ec;
  if (!path.parent_path().empty()) std::filesystem::create_directories(path.parent_path(), ec);
  // The bytes for clip.webp go to clip.webp.part in the same directory, so the rename can replace
  // the old clip in one step.
  std::filesystem::path temporary = path;
  temporary += ".part";
  {
    // The block closes the stream before the rename; the flush brings write errors to light in ok,
    // as well as a directory that could not be made.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.bytes), static_cast<std::streamsize>(data.size));
    ok = static_cast<bool>(out.flush());
  }
  WebPDataClear(&data);
  if (ok) std::filesystem::rename(temporary, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(temporary, ec);
    return Fail(path, "the file cannot be written");
  }
  return true;
}

std::optional<AnimatedImageInfo> AnimatedImage::ReadWebpInfo(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size == 0 || size > MAX_CLIP_BYTES) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The decoder reads straight from bytes, which must outlive it.
  WebPData data{bytes.data(), bytes.size()};
  WebPAnimDecoderOptions options;
  if (!WebPAnimDecoderOptionsInit(&options)) return std::nullopt;
  WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
  if (!decoder) return std::nullopt;
  WebPAnimInfo anim;
  std::optional<AnimatedImageInfo> info;
  if (WebPAnimDecoderGetInfo(decoder, &anim)) {
    AnimatedImageInfo result{static_cast<int>(anim.canvas_width), static_cast<int>(anim.canvas_height),
                             static_cast<int>(anim.frame_count), 0};
    uint8_t* pixels = nullptr;
    int timestamp = 0;
    bool whole = true;
    while (WebPAnimDecoderHasMoreFrames(decoder))
      if (!WebPAnimDecoderGetNext(decoder, &pixels, &timestamp)) {
        whole = false;
        break;
      }
    // The decoder reports when a frame ends, so the last value is the whole playing time: 300 for
    // three frames of 100 ms.
    result.durationMs = timestamp;
    if (whole) info = result;
  }
  WebPAnimDecoderDelete(decoder);
  return info;
}

}  // namespace eng
