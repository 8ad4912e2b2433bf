/*
 * Measures the object's rectangle in screen pixels, narrows it if needed and passes it to the ad
 * manager on enable, then asks for the ad to be hidden on disable. Both steps are skipped when
 * there is no existing manager.
 */
#include "game/publisher/GameOverShowNative.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/publisher/VindleAdManager.h"

GameOverShowNative::Box GameOverShowNative::NativeBox() const {
  const auto* rect = GetComponent<eng::RectTransform>();
  // The zero box is still passed on to ShowNative.
  if (!rect) return {};
  eng::Vec2 corners[4];
  rect->GetWorldCorners(corners);
  // A screen-space canvas is already in pixels; a camera canvas goes through the UI camera.
  eng::GameObject* cameraObject = eng::GameObject::Find(UI_CAMERA);
  const eng::Camera* camera = cameraObject ? cameraObject->GetComponent<eng::Camera>() : nullptr;
  if (camera)
    for (eng::Vec2& c : corners) c = camera->WorldToScreenPoint(eng::Vec3(c, 0)).xy();
  // Corners 0 and 2 are taken as opposite; min and max keep the size from going negative if the
  // rectangle is mirrored.
  const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
  const float bottom = std::min(corners[0].y, corners[2].y), top = std::max(corners[0].y, corners[2].y);
  const float height = top - bottom;
  // A frame 400 wide and 200 high gives the width 240, and x then lies 80 inside the left edge.
  const float width = std::min(right - left, height * MAX_WIDTH_PER_HEIGHT);
  const float x = (left + right) * 0.5f - width * 0.5f;
  return {x, bottom, width, height};
}

void GameOverShowNative::ShowNativeAd() {
  const Box box = NativeBox();
  if (VindleAdManager* ads = VindleAdManager::Existing()) ads->ShowNative(box.x, box.y, box.width, box.height);
}

void GameOverShowNative::OnDisable() {
  if (VindleAdManager* ads = VindleAdManager::Existing()) ads->HideNative(false);
}
