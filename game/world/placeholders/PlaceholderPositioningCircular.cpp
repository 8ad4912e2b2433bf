#include "game/world/placeholders/PlaceholderPositioningCircular.h"

#include <cmath>

eng::Vec3 PlaceholderPositioningCircular::GetPosition(int index, int amount) {
  if (amount < 1) return {};
  const float angle = 360.0f / static_cast<float>(amount) * static_cast<float>(index) * eng::DEG2RAD;
  return {std::cos(angle) * radius, std::sin(angle) * radius, 0};
}
