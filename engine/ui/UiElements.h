#pragma once
// The graphics the canvases show this frame, in draw order (bottom first): by the sorting layer
// value and order of their sorting canvas, then by tree order over the loaded scenes (scene load
// order, roots in order, depth first). The list holds raw pointers valid until the next change of
// the scene tree; collect it again rather than keep it.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace eng {

struct UiElement {
  Graphic* graphic = nullptr;
  Canvas* rootCanvas = nullptr;
  // The same two as handles, for a list kept while handlers run (one of them may destroy either).
  Ref<Graphic> graphicHandle;
  Ref<Canvas> rootCanvasHandle;
  bool alive() const { return graphicHandle && rootCanvasHandle; }
  int layerValue = 0;
  int order = 0;
  uint64_t treeIndex = 0;
  bool clipped = false;
  Rect clip;                // world space, when clipped
  bool hittable = true;     // no disabled raycaster at or above it
  bool screenSpace = true;  // world units are screen pixels
};

std::vector<UiElement> CollectUiElements();

}  // namespace eng
