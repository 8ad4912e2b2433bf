#pragma once
// Resolves to the server's text, unchanged.
#include "game/sync/SyncValueBoolean.h"

namespace Tarnwick::CloudPlayerPrefs {

class SyncValueBoolean_UseServer : public SyncValueBoolean {
  ENG_TYPE_NS(SyncValueBoolean_UseServer, SyncValueBoolean, "Tarnwick.CloudPlayerPrefs")

  std::string GetResolvedValue(const ConflictData& data) override;
};

}  // namespace Tarnwick::CloudPlayerPrefs
