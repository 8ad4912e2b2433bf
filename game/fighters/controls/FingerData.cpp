/*
 * Converts the stored pixel position into the units listeners compare: world, viewport, inches and
 * centimeters.
 */
#include "game/fighters/controls/FingerData.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

eng::Vec2 FingerData::GetWorldPos() const {
  if (eng::Camera* camera = eng::Camera::main()) return camera->ScreenToWorldPoint(eng::Vec3(pos, 0)).xy();
  return pos;
}

eng::Vec2 FingerData::GetViewportPos() const {
  if (eng::Camera* camera = eng::Camera::main()) {
    eng::Vec3 world = camera->ScreenToWorldPoint(eng::Vec3(pos, 0));
    return camera->WorldToViewportPoint(world).xy();
  }
  // At least 1, so a screen size of 0 cannot cause a division by zero.
  float w = static_cast<float>(std::max(1, eng::Input::screenWidth()));
  float h = static_cast<float>(std::max(1, eng::Input::screenHeight()));
  return {pos.x / w, pos.y / h};
}

eng::Vec2 FingerData::GetPosInInches() const {
  return pos / eng::Input::dpi();
}

eng::Vec2 FingerData::GetPosInCentimeters() const {
  // At 100 dpi, 100 pixels are 1 inch, and 1 / 0.393701 gives about 2.54 cm.
  return GetPosInInches() / ONE_CENTIMETER_IN_INCHES;
}
