/*
 * Takes the server's text without parsing it or looking at the local number.
 */
#include "game/sync/SyncValueInt_UseServer.h"

namespace Tarnwick::CloudPlayerPrefs {

std::string SyncValueInt_UseServer::GetResolvedValue(const ConflictData& data) {
  return data.serverValue;
}

}  // namespace Tarnwick::CloudPlayerPrefs
