#pragma once
// Clips the drawing and the pointer hits of everything below it to its rectangle (its world-space
// box; nested masks intersect). The rectangle may change every frame (a tweened size unrolls a
// panel). Disabled, it clips nothing.
#include "engine/core/Component.h"

namespace eng {

class RectMask : public Component {
  ENG_TYPE(RectMask, Component)
};

}  // namespace eng
