#pragma once
// Short clips as animated WebP images (lossy, through the system's libwebp), readable by every
// browser and image viewer.
#include <deque>
#include <filesystem>
#include <optional>

#include "engine/render/FrameRecorder.h"

namespace eng {

struct AnimatedImageInfo {
  int width = 0;
  int height = 0;
  int frames = 0;
  int durationMs = 0;  // the whole clip's playing time
};

class AnimatedImage {
 public:
  // Writes the frames (all of one size) shown at framesPerSecond into path, through a temporary
  // file beside it, so a failed write leaves an older clip whole. False (logged) when there are no
  // frames, their sizes differ, or encoding or writing fails.
  static bool WriteWebp(const std::filesystem::path& path, const std::deque<ClipFrame>& frames,
                        int framesPerSecond);
  // What an animated WebP file holds; nullopt when the file cannot be read or is not one.
  static std::optional<AnimatedImageInfo> ReadWebpInfo(const std::filesystem::path& path);
};

}  // namespace eng
