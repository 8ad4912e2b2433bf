#pragma once
// The screen's size in world units as a camera sees it.
#include "engine/core/Math.h"

namespace eng {
class Camera;
}

class ScreenUtils {
 public:
  // Width: the world distance between viewport corners (0, 0) and (1, 0); height: between (1, 0)
  // and (1, 1).
  static eng::Vec2 GetScreenSizeInWorldCoords(const eng::Camera& camera);
};
