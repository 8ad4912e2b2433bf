/*
 * Reads and writes one integer, in the encrypted preferences or in memory as _isPersistent says.
 * Add and Remove are built on the virtual Amount and SetAmount, so an override of those two
 * changes them as well, and their writes raise OnChange through SetAmount.
 */
#include "game/economy/CountedObject.h"

#include <cstdint>
#include <limits>

#include "engine/storage/SecurePrefs.h"
#include "game/publisher/ResourceEvent.h"

namespace {
int Clamp32(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}
}  // namespace

int CountedObject::SaturatingAdd(int a, int b) {
  // Widening to 64 bits first keeps the sum exact: 2147483647 + 1 clamps to 2147483647, where a
  // plain int addition would overflow.
  return Clamp32(static_cast<int64_t>(a) + b);
}
int CountedObject::SaturatingSubtract(int a, int b) {
  return Clamp32(static_cast<int64_t>(a) - b);
}

float CountedObject::GetWeight(AboveOrBelow aboveOrBelow, float threshold, float bonus, float penalty) {
  const float a = static_cast<float>(Amount());
  const bool holds = aboveOrBelow == AboveOrBelow::Above ? a > threshold : a < threshold;
  return holds ? bonus : penalty;
}

int CountedObject::Amount() {
  return _isPersistent ? eng::SecurePrefs::GetInt(GetId(), 0) : _amount;
}

void CountedObject::SetAmount(int value) {
  if (_isPersistent) {
    const std::string key = GetId();
    // Read before the store, because the event also reports the change: going from 5 to 8 reports
    // 3.
    const int old = eng::SecurePrefs::GetInt(key, 0);
    eng::SecurePrefs::SetInt(key, value);
    ResourceEvent::Instance()->RewardAmountEvent(saveId, value, SaturatingSubtract(value, old));
  } else {
    _amount = value;
  }
  OnChange.Invoke(this);
}

bool CountedObject::Add(int n) {
  SetAmount(SaturatingAdd(Amount(), n));
  return true;
}

bool CountedObject::Remove(int n) {
  SetAmount(SaturatingSubtract(Amount(), n));
  return true;
}

std::string CountedObject::GetId() {
  return SAVE_PREFIX + saveId;
}
