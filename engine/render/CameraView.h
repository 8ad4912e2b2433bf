#pragma once
// Orthographic camera maths as a value: where the camera looks, how much of the world it shows and
// which part of the screen it draws into.
//
// Coordinate systems:
// - world: units, y up;
// - viewport: normalised over the camera's viewport rectangle, (0,0) bottom-left, (1,1) top-right;
// - screen: pixels, (0,0) top-left of the whole target, y down.
// `viewport` (the rectangle on the screen) is normalised with its origin at the bottom-left of the
// screen, so {0, 0, 1, 1} is the whole target and {0, 0.5, 1, 0.5} its upper half.
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

// screen = (m00 * x + m01 * y + tx, m10 * x + m11 * y + ty) for a world point (x, y).
struct Affine2D {
  float m00 = 1, m01 = 0, m10 = 0, m11 = 1, tx = 0, ty = 0;
  constexpr Vec2 Apply(Vec2 p) const { return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty}; }
};

struct CameraView {
  Vec3 position;                // z is ignored by the maths; kept for content that sets it
  float roll = 0;               // degrees, counter-clockwise; the world turns the other way on screen
  float orthographicSize = 5;   // half the visible height in world units; must be positive
  float aspect = 16.0f / 9.0f;  // visible width / height; see FitAspect
  Rect viewport{0, 0, 1, 1};    // normalised, origin bottom-left of the screen
  float depth = 0;              // cameras draw in ascending depth, later ones on top
  bool enabled = true;
  uint32_t layerMask = 0xFFFFFFFFu;  // bit n set: draws items on layer n (0..31)

  // True when the mask has the bit for layer (0..31); false for any other layer.
  bool SeesLayer(int layer) const;
  // Sets aspect to the pixel shape of the viewport on a screen of that size (a no-op for an empty one).
  void FitAspect(Vec2 screenSize);
  // Half the visible width and height in world units.
  Vec2 halfExtents() const { return {orthographicSize * aspect, orthographicSize}; }
  // The viewport rectangle in screen pixels (y down; x, y the top-left corner).
  Rect PixelRect(Vec2 screenSize) const;

  Vec2 WorldToViewport(Vec2 world) const;
  Vec2 ViewportToWorld(Vec2 viewportPoint) const;
  Vec2 ViewportToScreen(Vec2 viewportPoint, Vec2 screenSize) const;
  Vec2 ScreenToViewport(Vec2 screenPoint, Vec2 screenSize) const;
  Vec2 WorldToScreen(Vec2 world, Vec2 screenSize) const;
  Vec2 ScreenToWorld(Vec2 screenPoint, Vec2 screenSize) const;
  // The whole world-to-screen mapping, for transforming many points at once.
  Affine2D WorldToScreenTransform(Vec2 screenSize) const;
};

}  // namespace eng
