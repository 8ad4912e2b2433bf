/*
 * Converts a drawn angle and radius to x and y; index and amount play no part, so items can land
 * close together.
 */
#include "game/world/placeholders/PlaceholderPositioningRandomCircular.h"

#include <cmath>

#include "engine/core/Random.h"

eng::Vec3 PlaceholderPositioningRandomCircular::GetPosition(int, int) {
  const float angle = eng::Random::Range(startAngle, endAngle) * eng::DEG2RAD;
  const float radius = eng::Random::Range(startRadius, endRadius);
  return {std::cos(angle) * radius, std::sin(angle) * radius, 0};
}
