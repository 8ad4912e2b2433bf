/*
 * Joins both sides with a logical or: local "1" against server "f" gives "t", which ResolveValue
 * stores as a change of text.
 */
#include "game/sync/SyncValueBoolean_TrueOverFalse.h"

#include "game/framework/utils/TypeConversion.h"

namespace Tarnwick::CloudPlayerPrefs {

std::string SyncValueBoolean_TrueOverFalse::GetResolvedValue(const ConflictData& data) {
  return TypeConversion::GetBool(data.localValue) || TypeConversion::GetBool(data.serverValue) ? "t" : "f";
}

}  // namespace Tarnwick::CloudPlayerPrefs
