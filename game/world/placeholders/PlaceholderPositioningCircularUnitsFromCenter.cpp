#include "game/world/placeholders/PlaceholderPositioningCircularUnitsFromCenter.h"

#include <cmath>

eng::Vec3 PlaceholderPositioningCircularUnitsFromCenter::GetPosition(int index, int amount) {
  if (amount < 1) return {};
  const float angle = 360.0f / static_cast<float>(amount) * static_cast<float>(index) * eng::DEG2RAD;
  return {RoundHalfEven(std::cos(angle) * radius), RoundHalfEven(std::sin(angle) * radius), 0};
}
