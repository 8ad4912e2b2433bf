/*
 * Keeps the list of enabled cameras and converts points between the world and a camera's target.
 * OnEnable and OnDisable keep that shared list in step, and the lookups read it. For the maths,
 * each call builds a fresh CameraView from the object's transform and the camera's fields, so
 * nothing has to be refreshed after a change. The conversions here add the z distance and, for
 * screen points, turn y upside down.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderImage.h"
#include "engine/render/RenderSystem.h"

namespace eng {
namespace {

// Enabled cameras, oldest first (few, so a sorted insert is cheap).
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

void Camera::Fields(FieldVisitor& v) {
  v("orthographicSize", orthographicSize);
  v("aspect", aspect);
  v("rect", rect);
  v("depth", depth);
  v("cullingMask", cullingMask);
  v("backgroundColor", backgroundColor);
  v("clearFlags", clearFlags);
  v("targetTexture", targetTexture);
}

void Camera::OnEnable() {
  if (_listed) return;
  auto& cams = Cameras();
  // Inserting by instance id keeps the order independent of when cameras are switched on: one that
  // is enabled again returns to its old place.
  auto at = std::upper_bound(cams.begin(), cams.end(), this, [](const Camera* a, const Camera* b) {
    return a->instanceId() < b->instanceId();
  });
  cams.insert(at, this);
  _listed = true;
}

void Camera::OnDisable() {
  if (!_listed) return;
  auto& cams = Cameras();
  cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
  _listed = false;
}

// A camera destroyed while still listed would leave a dangling pointer in the list; if it was
// already taken out, _listed makes this do nothing.
Camera::~Camera() {
  OnDisable();
}

Camera* Camera::main() {
  for (Camera* c : Cameras())
    if (c->CompareTag("MainCamera")) return c;
  return nullptr;
}

Camera* Camera::FindByName(const std::string& name) {
  for (Camera* c : Cameras())
    if (c->gameObject().name == name) return c;
  return nullptr;
}

// The span views the live list, so enabling or disabling a camera while walking it invalidates the
// walk.
std::span<Camera* const> Camera::allCameras() {
  return Cameras();
}

Vec2 Camera::targetSize() const {
  if (targetTexture && targetTexture->width > 0 && targetTexture->height > 0)
    return {static_cast<float>(targetTexture->width), static_cast<float>(targetTexture->height)};
  return RenderSystem::screenSize();
}

CameraView Camera::View(Vec2 targetSize) const {
  CameraView view;
  view.position = transform().position();
  view.roll = transform().rotation();
  view.orthographicSize = orthographicSize;
  view.viewport = rect;
  view.depth = depth;
  view.enabled = isActiveAndEnabled();
  view.layerMask = static_cast<uint32_t>(cullingMask);
  // FitAspect works from view.viewport, so rect has to be copied before this.
  if (aspect > 0)
    view.aspect = aspect;
  else
    view.FitAspect(targetSize);
  return view;
}

int Camera::pixelWidth() const {
  Vec2 size = targetSize();
  return static_cast<int>(std::lround(View(size).PixelRect(size).width));
}

int Camera::pixelHeight() const {
  Vec2 size = targetSize();
  return static_cast<int>(std::lround(View(size).PixelRect(size).height));
}

// CameraView's screen has y down from the top; these points have y up from the bottom.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec2 size = targetSize();
  Vec2 s = View(size).WorldToScreen(world.xy(), size);
  // On a target 600 pixels high, a point 100 below the top comes out at y = 500.
  return {s.x, size.y - s.y, world.z - transform().position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 size = targetSize();
  Vec2 w = View(size).ScreenToWorld({screen.x, size.y - screen.y}, size);
  return {w.x, w.y, transform().position().z + screen.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  Vec2 v = view().WorldToViewport(world.xy());
  return {v.x, v.y, world.z - transform().position().z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  Vec2 w = view().ViewportToWorld(viewport.xy());
  return {w.x, w.y, transform().position().z + viewport.z};
}

}  // namespace eng
