/*
 * Looks offsets up in the listed positions, whatever the amount, and reports spawn ranges that ask
 * for more than the list holds.
 */
#include "game/world/placeholders/PlaceholderPositioningArray.h"

#include "engine/core/Log.h"

eng::Vec3 PlaceholderPositioningArray::GetPosition(int index, int) {
  if (index < 0 || static_cast<size_t>(index) >= position.size()) {
    eng::Debug::LogError("PlaceholderPositioningArray " + name + " has no position " + std::to_string(index) +
                         ": lower the placeholder's spawn amount or add positions");
    return {};
  }
  return eng::Vec3(position[static_cast<size_t>(index)]);
}

bool PlaceholderPositioningArray::IsSpawnRangeAboveMaxAmount(int minAmount, int maxAmount) const {
  const int length = GetMaxAmount();
  // Three positions with a range of 2 to 4 give true, because 3 < 4.
  return length < minAmount || length < maxAmount;
}
