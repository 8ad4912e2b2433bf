/*
 * Measures edges between three unprojected corners using x and y only, so a camera rolled about z
 * still gives true edge lengths.
 */
#include "game/framework/utils/ScreenUtils.h"

#include "engine/render/Camera.h"

eng::Vec2 ScreenUtils::GetScreenSizeInWorldCoords(const eng::Camera& camera) {
  eng::Vec3 p00 = camera.ViewportToWorldPoint({0, 0, 0});
  eng::Vec3 p10 = camera.ViewportToWorldPoint({1, 0, 0});
  eng::Vec3 p11 = camera.ViewportToWorldPoint({1, 1, 0});
  return {eng::Vec2::Distance(p00.xy(), p10.xy()), eng::Vec2::Distance(p10.xy(), p11.xy())};
}
