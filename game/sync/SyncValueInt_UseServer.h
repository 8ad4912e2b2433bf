#pragma once
// Resolves to the server's text, unchanged.
#include "game/sync/SyncValueInt.h"

namespace Tarnwick::CloudPlayerPrefs {

class SyncValueInt_UseServer : public SyncValueInt {
  ENG_TYPE_NS(SyncValueInt_UseServer, SyncValueInt, "Tarnwick.CloudPlayerPrefs")

  std::string GetResolvedValue(const ConflictData& data) override;
};

}  // namespace Tarnwick::CloudPlayerPrefs
