#pragma once
// Frame rate and vsync settings and the wait between frames that honours them. A headless run never
// waits: it draws as fast as it can and runs on the virtual clock.
#include <cstdint>

namespace eng {

struct FrameRateSettings {
  int targetFrameRate = -1;  // frames per second; -1 (or any value below 1): the platform default
  int vSyncCount = 0;        // 0: no vsync; 1 or more: wait for the display, targetFrameRate is ignored
};

class FramePacer {
 public:
  static constexpr int DEFAULT_FRAME_RATE = 30;  // the frame rate assumed for "platform default"

  FramePacer(FrameRateSettings settings, bool headless);

  const FrameRateSettings& settings() const { return _settings; }
  void SetSettings(FrameRateSettings settings);
  bool headless() const { return _headless; }

  // Seconds per frame the settings ask for: 1 / targetFrameRate, or 1 / DEFAULT_FRAME_RATE.
  double frameSeconds() const;
  // Seconds to wait at time now (in seconds, any steady clock) before the next frame may start, so
  // that frames start no faster than the target; 0 when headless, with vsync, with the platform
  // default, or when the frame is late. Moves the schedule on: call once per frame.
  double NextWait(double now);
  // NextWait on SDL's clock, then sleeps that long (never when headless).
  void WaitForNextFrame();

 private:
  bool paced() const;

  FrameRateSettings _settings;
  bool _headless;
  double _nextFrame = -1;  // when the next frame is due; -1 before the first frame
};

}  // namespace eng
