/*
 * Rounds each circle coordinate separately: with radius 1, an item at 45 degrees lands on (1, 1).
 */
#include "game/world/placeholders/PlaceholderPositioningCircularUnitsFromCenter.h"

eng::Vec3 PlaceholderPositioningCircularUnitsFromCenter::GetPosition(int index, int amount) {
  const eng::Vec3 p = OnCircle(index, amount, radius);
  return {RoundHalfEven(p.x), RoundHalfEven(p.y), 0};
}
