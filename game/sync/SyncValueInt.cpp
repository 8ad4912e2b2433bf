/*
 * Converts between int and the stored text, parsing it afresh on each read.
 */
#include "game/sync/SyncValueInt.h"

namespace Tarnwick::CloudPlayerPrefs {

int SyncValueInt::Int() const {
  return TypeConversion::GetInt(GetValue());
}

void SyncValueInt::SetInt(int value) {
  SetValue(std::to_string(value));
}

}  // namespace Tarnwick::CloudPlayerPrefs
