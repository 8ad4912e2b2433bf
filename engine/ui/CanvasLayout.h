#pragma once
// The layout pass over every active canvas of the current engine's loaded scenes, run once per
// frame before drawing (and before pointer hits, when there are pointers), or on demand through
// Canvas::ForceUpdateCanvases:
//   1. screen-space root canvases are scaled to the screen (REFERENCE_HEIGHT units high);
//   2. bottom-up: texts are measured, then size fitters size their rectangles;
//   3. top-down: layout groups arrange their children;
//   4. every rectangle's Transform is brought in line with its (possibly resized) parent.
namespace eng {

class CanvasLayout {
 public:
  static void Run();
};

}  // namespace eng
