/*
 * Converts between bool and the one-letter text kept under the id; nothing stored reads as false.
 */
#include "game/sync/SyncValueBoolean.h"

#include "game/framework/utils/TypeConversion.h"

namespace Tarnwick::CloudPlayerPrefs {

bool SyncValueBoolean::IsTrue() const {
  return TypeConversion::GetBool(GetValue());
}

void SyncValueBoolean::SetIsTrue(bool value) {
  SetValue(value ? "t" : "f");
}

}  // namespace Tarnwick::CloudPlayerPrefs
