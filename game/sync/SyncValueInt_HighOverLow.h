#pragma once
// Resolves to the higher number.
#include "game/sync/SyncValueInt.h"

namespace Tarnwick::CloudPlayerPrefs {

class SyncValueInt_HighOverLow : public SyncValueInt {
  ENG_TYPE_NS(SyncValueInt_HighOverLow, SyncValueInt, "Tarnwick.CloudPlayerPrefs")

  std::string GetResolvedValue(const ConflictData& data) override;
};

}  // namespace Tarnwick::CloudPlayerPrefs
