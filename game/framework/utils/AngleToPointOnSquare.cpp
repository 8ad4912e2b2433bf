/*
 * Compares the angle with the corner angles to pick the edge, then scales the ray to reach it.
 */
#include "game/framework/utils/AngleToPointOnSquare.h"

#include <cmath>

eng::Vec2 AngleToPointOnSquare::getPoint(float rectWidth, float rectHeight, float angle) {
  const float hw = rectWidth * 0.5f;
  const float hh = rectHeight * 0.5f;
  const float alpha = std::atan2(hh, hw) * eng::RAD2DEG;  // the upper right corner
  // The second fmod brings negative angles into range: -90 becomes 270.
  const float a = std::fmod(std::fmod(angle, 360.0f) + 360.0f, 360.0f);
  const float t = std::tan(a * eng::DEG2RAD);
  if (a <= alpha || a > 360.0f - alpha) return {hw, hw * t};  // right edge
  // For a 200 by 100 rectangle at 45 degrees, alpha is about 26.6, so this edge gives (50, 50).
  if (a <= 180.0f - alpha) return {hh / t, hh};               // top edge
  if (a <= 180.0f + alpha) return {-hw, -hw * t};             // left edge
  return {-hh / t, -hh};                                      // bottom edge
}
