#pragma once
// Resolves to true when either side is true.
#include "game/sync/SyncValueBoolean.h"

namespace Tarnwick::CloudPlayerPrefs {

class SyncValueBoolean_TrueOverFalse : public SyncValueBoolean {
  ENG_TYPE_NS(SyncValueBoolean_TrueOverFalse, SyncValueBoolean, "Tarnwick.CloudPlayerPrefs")

  std::string GetResolvedValue(const ConflictData& data) override;
};

}  // namespace Tarnwick::CloudPlayerPrefs
