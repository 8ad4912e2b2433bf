/*
 * Looks up a belt grade by index and turns an index outside the table into a logged null.
 */
#include "game/progression/xp/Belt.h"

#include "engine/core/Log.h"

const BeltStep* Belt::GetAtIndex(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= beltStep.size()) {
    eng::Debug::LogError("Belt " + name + ": grade " + std::to_string(index) + " is not authored (it has " +
                         std::to_string(beltStep.size()) + ")");
    return nullptr;
  }
  // Points into the vector, so it holds only until beltStep is changed.
  return &beltStep[static_cast<size_t>(index)];
}
