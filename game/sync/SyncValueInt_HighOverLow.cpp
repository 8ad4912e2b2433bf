/*
 * Compares as numbers, not as text: local "9" against server "10" resolves to "10", where text
 * order would keep "9".
 */
#include "game/sync/SyncValueInt_HighOverLow.h"

#include <algorithm>
#include <string>

namespace Tarnwick::CloudPlayerPrefs {

std::string SyncValueInt_HighOverLow::GetResolvedValue(const ConflictData& data) {
  return std::to_string(
      std::max(TypeConversion::GetInt(data.localValue), TypeConversion::GetInt(data.serverValue)));
}

}  // namespace Tarnwick::CloudPlayerPrefs
