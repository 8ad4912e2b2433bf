#pragma once
// One finger on the screen, from its first down to its up. The multitouch resolver hands the same
// record to every event of that finger; a listener that must outlive the finger keeps its id.
#include "engine/core/Math.h"

class FingerData {
 public:
  static constexpr float ONE_CENTIMETER_IN_INCHES = 0.393701f;

  explicit FingerData(int fingerId) : _fingerId(fingerId) {}

  // The last screen position in pixels, origin at the bottom left.
  eng::Vec2 pos;

  int GetFingerId() const { return _fingerId; }
  // `pos` in world units through the main camera; the screen point itself without one.
  eng::Vec2 GetWorldPos() const;
  // `pos` over the main camera's viewport, (0, 0) bottom left, (1, 1) top right; over the whole
  // screen without a camera.
  eng::Vec2 GetViewportPos() const;
  // `pos` divided by the screen's dots per inch (the input layer never reports 0 dpi).
  eng::Vec2 GetPosInInches() const;
  eng::Vec2 GetPosInCentimeters() const;

 private:
  int _fingerId;
};
