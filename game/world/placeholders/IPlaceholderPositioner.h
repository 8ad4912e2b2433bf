#pragma once
// Gives the offset of item `index` of `amount` from the placeholder, and the data checks of a spawn
// range against how many positions it has.
#include "engine/core/Math.h"

class IPlaceholderPositioner {
 public:
  virtual ~IPlaceholderPositioner() = default;
  virtual eng::Vec3 GetPosition(int index, int amount) = 0;
  // True when a spawn range [minAmount, maxAmount] could ask for more positions than there are.
  virtual bool IsSpawnRangeAboveMaxAmount(int minAmount, int maxAmount) const = 0;
  // How many positions there are; -1 for no limit.
  virtual int GetMaxAmount() const = 0;
};
