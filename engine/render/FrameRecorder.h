#pragma once
// Keeps the last frames drawn on the screen, for a short clip of play: while recording, the
// screen's image is read `frameRate` times per second of real time (the first frame at once),
// shrunk to at most `maxWidth` pixels wide, and the newest `maxFrames` are kept. It reads the screen
// as the last overlay of the render system, after the UI, so the clip shows what the player saw. A
// system without a device records nothing. Main thread only.
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/render/RenderOverlay.h"

namespace eng {

class RenderSystem;

// One recorded frame: width x height pixels, row by row from the top, 4 bytes each (R, G, B, A).
struct ClipFrame {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

class FrameRecorder final : public RenderOverlay {
 public:
  // Joins `system` as its last overlay; leaves it when destroyed, when it still runs.
  explicit FrameRecorder(RenderSystem& system);
  ~FrameRecorder() override;
  FrameRecorder(const FrameRecorder&) = delete;
  FrameRecorder& operator=(const FrameRecorder&) = delete;

  // Values below 1 are read as 1.
  void SetFrameRate(int framesPerSecond);
  void SetMaxFrames(int frames);
  void SetMaxWidth(int pixels);
  int frameRate() const { return _frameRate; }

  // Starts a new clip (the frames of the last one are dropped).
  void Start();
  void Stop() { _recording = false; }
  bool recording() const { return _recording; }
  const std::deque<ClipFrame>& frames() const { return _frames; }

  void DrawOverScreen(RenderDevice& screen) override;

 private:
  void Capture(RenderDevice& screen);
  RenderSystem* _system;
  int _frameRate = 25;
  int _maxFrames = 125;
  int _maxWidth = 320;
  bool _recording = false;
  float _sinceLast = 0;
  std::vector<uint32_t> _screen;
  std::deque<ClipFrame> _frames;
};

}  // namespace eng
