#pragma once
// A canvas: the root of a tree of UI rectangles that is drawn and hit-tested as one sorted group.
//
// A root canvas in screen space covers the screen. Its units are scaled so that the screen is
// REFERENCE_HEIGHT (1080) units high and screen width / height x 1080 units wide, except on a screen
// taller than wide, which is 1920 units wide and taller than 1080 (CanvasLayout); its world space is
// the screen's pixels with the origin at the bottom left, as the input reports touches. A world-space
// canvas is a rectangle of its own size placed by its Transform in the world (overhead widgets move
// its object to follow a fighter).
//
// Draw and hit order: by sorting layer value, then sorting order, then tree order (later in the
// scene tree is on top). A nested canvas with overrideSorting sorts by its own layer and order;
// without it, it belongs to the enclosing canvas's group. A disabled canvas hides and stops hits of
// the graphics it holds directly; nested canvases decide for themselves.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {

class Camera;
class RectTransform;
class SortingLayers;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
  ENG_TYPE(Canvas, Component)

  static constexpr float REFERENCE_HEIGHT = 1080.0f;

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool overrideSorting = false;
  // The camera a screen-space-camera or world-space canvas is seen through, by name ("CameraUI").
  std::string worldCameraName;

  // The camera this canvas's root is seen through when it is in world space: the enabled camera
  // named worldCameraName, else the main camera; null when neither exists.
  Camera* worldCamera() const;
  // The order of sortingLayerName in the project's sorting layers (see UseSortingLayers).
  int sortingLayerValue() const;
  // The sorting layers canvases sort by (the drawing layer's, defined by content). Not owned;
  // nullptr: only "Default" is known.
  static void UseSortingLayers(const SortingLayers* layers);
  static const SortingLayers& sortingLayers();
  bool isRootCanvas() const;
  // The outermost canvas above (itself when it is a root).
  Canvas* rootCanvas();
  // The canvas whose layer and order this one's graphics sort by.
  const Canvas& sortingCanvas() const;
  // UI units to world units: screen pixels per unit for a screen-space root, 1 in world space.
  float scaleFactor() const;
  RectTransform& rectTransform() const;

  // Every live canvas that has been created (entered a scene), in creation order: the UI's own
  // index, so that hit-testing and drawing walk the canvases' trees instead of every scene object.
  static std::vector<Canvas*> all();

  // Runs the layout pass now (text measurement, layout groups, size fitters, canvas scaling) for
  // every canvas, as the end of the frame would.
  static void ForceUpdateCanvases();

  void OnCreate() override;
  void Fields(FieldVisitor& v);
};

}  // namespace eng

ENG_ENUM(eng::RenderMode, {"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}, {"WorldSpace", 2})
