/*
 * Copies the screen into a bounded queue of small RGBA frames. The render system calls
 * DrawOverScreen, which decides by unscaled time whether a frame is due and hands it to Capture.
 * Both limits on the queue drop frames from the front, the oldest first.
 */
#include "engine/render/FrameRecorder.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

namespace eng {

FrameRecorder::FrameRecorder(RenderSystem& system) : _system(&system) {
  system.AddOverlay(this);
}

FrameRecorder::~FrameRecorder() {
  // _system is used only while it is still the current system; the pointer may outlive the system
  // it names.
  if (RenderSystem::Current() == _system) _system->RemoveOverlay(this);
}

void FrameRecorder::SetFrameRate(int framesPerSecond) {
  _frameRate = std::max(framesPerSecond, 1);
}

void FrameRecorder::SetMaxFrames(int frames) {
  _maxFrames = std::max(frames, 1);
  while (static_cast<int>(_frames.size()) > _maxFrames) _frames.pop_front();
}

void FrameRecorder::SetMaxWidth(int pixels) {
  _maxWidth = std::max(pixels, 1);
}

void FrameRecorder::Start() {
  _frames.clear();
  _recording = true;
  _sinceLast = 0;
}

void FrameRecorder::DrawOverScreen(RenderDevice& screen) {
  if (!_recording) return;
  const float interval = 1.0f / static_cast<float>(_frameRate);
  if (!_frames.empty()) {
    _sinceLast += Time::unscaledDeltaTime();
    if (_sinceLast < interval) return;
    // The overshoot carries over to hold the average rate: at 25 fps the interval is 0.04, so
    // 0.048 elapsed leaves 0.008. The cap limits a long stall to one extra capture on the
    // following draw.
    _sinceLast = std::min(_sinceLast - interval, interval);
  }
  Capture(screen);
}

void FrameRecorder::Capture(RenderDevice& screen) {
  const int w = screen.width(), h = screen.height();
  if (w <= 0 || h <= 0 || !screen.ReadFrame(_screen)) return;
  // Whole-pixel steps keep the shrink cheap: every step-th pixel of every step-th row.
  const int step = std::max(1, (w + _maxWidth - 1) / _maxWidth);
  // The step was rounded up, so the width stays within the limit: 1000 pixels with a limit of 320
  // give step 4 and width 250. Height uses the same step and can reach 0 on a very flat screen.
  ClipFrame frame;
  frame.width = w / step;
  frame.height = h / step;
  if (frame.width <= 0 || frame.height <= 0) return;
  frame.rgba.resize(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 4);
  size_t o = 0;
  for (int y = 0; y < frame.height; ++y) {
    const uint32_t* row = _screen.data() + static_cast<size_t>(y) * static_cast<size_t>(step) * static_cast<size_t>(w);
    for (int x = 0; x < frame.width; ++x) {
      const uint32_t p = row[static_cast<size_t>(x) * static_cast<size_t>(step)];
      frame.rgba[o++] = static_cast<uint8_t>(p >> 16);
      frame.rgba[o++] = static_cast<uint8_t>(p >> 8);
      frame.rgba[o++] = static_cast<uint8_t>(p);
      frame.rgba[o++] = 255;  // the screen is opaque; a clip of it is too
    }
  }
  _frames.push_back(std::move(frame));
  while (static_cast<int>(_frames.size()) > _maxFrames) _frames.pop_front();
}

}  // namespace eng
