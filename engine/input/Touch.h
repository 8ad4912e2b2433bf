#pragma once
// One finger on the screen in the current frame. Positions are in screen pixels with the origin at
// the bottom left.
#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// The finger id the left mouse button uses while the mouse counts as a finger. Fingers of the
// platform's touch screen get ids from 1 up.
inline constexpr int MOUSE_FINGER_ID = 0;

}  // namespace eng
