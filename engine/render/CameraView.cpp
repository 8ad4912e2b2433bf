/*
 * Maps points between world, viewport and screen for an orthographic camera. WorldToScreen and
 * ScreenToWorld each chain two steps through viewport space. WorldToScreenTransform folds the
 * forward chain into one matrix, so a change to either form must be made in the other.
 */
#include "engine/render/CameraView.h"

#include <cassert>

namespace eng {

bool CameraView::SeesLayer(int layer) const {
  return layer >= 0 && layer < 32 && (layerMask & (1u << static_cast<unsigned>(layer))) != 0;
}

void CameraView::FitAspect(Vec2 screenSize) {
  Rect r = PixelRect(screenSize);
  if (r.width > 0 && r.height > 0) aspect = r.width / r.height;
}

// The viewport's y is measured from the bottom, the result's from the top: {0, 0.5, 1, 0.5} on 800
// x 600 gives {0, 0, 800, 300}.
Rect CameraView::PixelRect(Vec2 screenSize) const {
  return {viewport.x * screenSize.x, (1.0f - viewport.y - viewport.height) * screenSize.y,
          viewport.width * screenSize.x, viewport.height * screenSize.y};
}

Vec2 CameraView::WorldToViewport(Vec2 world) const {
  assert(orthographicSize > 0 && aspect > 0 &&
         "CameraView: give orthographicSize and aspect positive values");
  // Undoing the roll first lines the point up with the camera's axes. With orthographicSize 5 and
  // aspect 2, an unrolled offset of (5, 0) gives 5 / 20 + 0.5 = 0.75 across and 0.5 up.
  Vec2 local = (world - position.xy()).Rotated(-roll);
  Vec2 half = halfExtents();
  return {local.x / (2 * half.x) + 0.5f, local.y / (2 * half.y) + 0.5f};
}

Vec2 CameraView::ViewportToWorld(Vec2 p) const {
  Vec2 half = halfExtents();
  Vec2 local{(p.x - 0.5f) * 2 * half.x, (p.y - 0.5f) * 2 * half.y};
  return local.Rotated(roll) + position.xy();
}

Vec2 CameraView::ViewportToScreen(Vec2 p, Vec2 screenSize) const {
  Rect r = PixelRect(screenSize);
  return {r.x + p.x * r.width, r.y + (1.0f - p.y) * r.height};
}

Vec2 CameraView::ScreenToViewport(Vec2 s, Vec2 screenSize) const {
  Rect r = PixelRect(screenSize);
  // An empty viewport has no inverse; a default Vec2 comes back instead of a division by zero.
  if (r.width <= 0 || r.height <= 0) return {};
  return {(s.x - r.x) / r.width, 1.0f - (s.y - r.y) / r.height};
}

Vec2 CameraView::WorldToScreen(Vec2 world, Vec2 screenSize) const {
  return ViewportToScreen(WorldToViewport(world), screenSize);
}

Vec2 CameraView::ScreenToWorld(Vec2 s, Vec2 screenSize) const {
  return ViewportToWorld(ScreenToViewport(s, screenSize));
}

Affine2D CameraView::WorldToScreenTransform(Vec2 screenSize) const {
  assert(orthographicSize > 0 && aspect > 0 &&
         "CameraView: give orthographicSize and aspect positive values");
  Rect r = PixelRect(screenSize);
  Vec2 half = halfExtents();
  float sx = r.width / (2 * half.x), sy = -r.height / (2 * half.y);  // y flips: world up, screen down
  float rad = -roll * DEG2RAD, c = std::cos(rad), s = std::sin(rad);
  Affine2D t;
  // screen = S * R(-roll) * (world - position) + viewport centre
  t.m00 = sx * c;
  t.m01 = -sx * s;
  t.m10 = sy * s;
  t.m11 = sy * c;
  Vec2 p = position.xy();
  Vec2 centre = r.center();
  // The shift is chosen so that the camera's own position lands on the viewport's centre.
  t.tx = centre.x - (t.m00 * p.x + t.m01 * p.y);
  t.ty = centre.y - (t.m10 * p.x + t.m11 * p.y);
  return t;
}

}  // namespace eng
