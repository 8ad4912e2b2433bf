/*
 * The device's value plays no part, so an empty server text replaces it.
 */
#include "game/sync/SyncValueBoolean_UseServer.h"

namespace Tarnwick::CloudPlayerPrefs {

std::string SyncValueBoolean_UseServer::GetResolvedValue(const ConflictData& data) {
  return data.serverValue;
}

}  // namespace Tarnwick::CloudPlayerPrefs
