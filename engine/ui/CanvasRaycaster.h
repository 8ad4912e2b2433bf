#pragma once
// The switch that lets a canvas block and take pointer hits. The nearest raycaster at or above a
// graphic's canvas decides: disabled, that canvas and every canvas below it let pointers through
// (an overlay that is closing turns its own off). Canvases with no raycaster above them take hits.
#include "engine/core/Component.h"

namespace eng {

class CanvasRaycaster : public Component {
  ENG_TYPE(CanvasRaycaster, Component)
};

}  // namespace eng
