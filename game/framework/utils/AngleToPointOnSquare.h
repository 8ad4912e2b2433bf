#pragma once
// Where a ray from a rectangle's centre at `angle` degrees (counter-clockwise from +x) meets the
// border, relative to the centre.
#include "engine/core/Math.h"

class AngleToPointOnSquare {
 public:
  static eng::Vec2 getPoint(float rectWidth, float rectHeight, float angle);
};
