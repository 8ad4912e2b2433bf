/*
 * Sizes the image's texture window once at start, as fractions of the camera frame, then moves
 * only its corner after each frame. Nothing moves while the image, target or camera is missing.
 */
#include "game/ui/menu/LevelSelectorCharacterImage.h"

#include <algorithm>

#include "engine/core/Transform.h"

void LevelSelectorCharacterImage::OnStart() {
  if (eng::RawImage* image = _rawImage.Get()) {
    image->uvRect.width = frameWidth / cameraWidth;
    image->uvRect.height = frameHeight / cameraHeight;
  }
}

// With no offset the corner is about (0.448, 0.407); half the window's size further on is (0.5,
// 0.5), so the figure is centred. One unit of camera offset moves the window by 100 pixels.
eng::Vec2 LevelSelectorCharacterImage::WindowPosition(eng::Vec2 d) {
  const float u = 1 - ((d.x + 1) * (frameWidth / (2 * cameraWidth)) + 0.5f);
  const float v = 0.5f - (d.y + 1) * (frameHeight / (2 * cameraHeight));
  return {std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f)};
}

void LevelSelectorCharacterImage::OnAfterFrame() {
  eng::RawImage* image = _rawImage.Get();
  eng::GameObject* target = _target.Get();
  eng::Camera* camera = _camera.Get();
  if (!image || !target || !camera) return;
  const eng::Vec2 at = WindowPosition(camera->transform().position2() - target->transform().position2());
  image->uvRect.x = at.x;
  image->uvRect.y = at.y;
}
