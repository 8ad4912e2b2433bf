#pragma once
// The frame's clocks. Game code reads them through these static accessors; the engine advances
// them once per frame from one injectable Clock, so a headless run on the virtual clock is
// repeatable frame for frame.
#include <cstdint>

namespace eng {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary origin, never decreasing.
  virtual double now() = 0;
};

// The wall clock.
class RealClock final : public Clock {
 public:
  double now() override;
};

// Advances by a fixed frame length each time the engine begins a frame.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(double frameLength = 1.0 / 60.0) : _frameLength(frameLength) {}
  double now() override { return _now; }
  void Advance() { _now += _frameLength; }
  void Advance(double seconds) { _now += seconds; }
  double frameLength() const { return _frameLength; }
  void SetFrameLength(double s) { _frameLength = s; }

 private:
  double _now = 0;
  double _frameLength;
};

class Time {
 public:
  // Scaled frame delta; inside a physics step it is the fixed step length.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();  // 0.02 s
  static void SetFixedDeltaTime(float seconds);
  static float time();          // scaled seconds since start; at a physics step, the step's time
  static float unscaledTime();  // real seconds since start
  static float realtimeSinceStartup() { return unscaledTime(); }
  static float timeSinceLevelLoad();  // scaled seconds since the last single scene load
  static float fixedTime();
  static uint64_t frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are refused and read as 0
  static float maximumDeltaTime();        // the cap on one frame's scaled delta (1/3 s)
  static void SetMaximumDeltaTime(float seconds);
  static bool inFixedTimeStep();
};

}  // namespace eng
