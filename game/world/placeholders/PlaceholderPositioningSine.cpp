/*
 * Takes the sine of the unrounded x: with length 1, range 2 and 4 items, item 1 at x 0.25 gives
 * (0, 2).
 */
#include "game/world/placeholders/PlaceholderPositioningSine.h"

#include <cmath>

eng::Vec3 PlaceholderPositioningSine::GetPosition(int index, int amount) {
  if (amount < 1) return {};
  const float x = length / static_cast<float>(amount) * static_cast<float>(index);
  const float y = range * std::sin(2 * eng::PI * x);
  return {RoundHalfEven(x), RoundHalfEven(y), 0};
}
