#pragma once
// The layout pass over every active canvas of the current engine's loaded scenes, run once per
// frame before drawing (and before pointer hits, when there are pointers), or on demand through
// Canvas::ForceUpdateCanvases:
//   1. screen-space root canvases are scaled to the screen: REFERENCE_HEIGHT units high and as wide
//      as the screen's aspect asks, except on a screen taller than wide (a phone held upright),
//      where the canvas keeps the 16:9 width (REFERENCE_HEIGHT x 16 / 9 units) and grows taller
//      instead, so a layout made for a wide screen fits across it and nothing meets off its edges;
//   2. bottom-up: texts are measured, then size fitters size their rectangles;
//   3. top-down: layout groups arrange their children;
//   4. every rectangle's Transform is brought in line with its (possibly resized) parent.
#include "engine/core/Math.h"

namespace eng {

class CanvasLayout {
 public:
  static void Run();
  // The size in units of a screen-space root canvas on a screen of that many pixels (16:9 for an
  // empty screen), and the pixels per unit.
  static Vec2 ScreenCanvasSize(float screenWidth, float screenHeight);
  static float ScreenCanvasScale(float screenWidth, float screenHeight);
};

}  // namespace eng
