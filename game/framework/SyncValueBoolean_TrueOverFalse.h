#pragma once
// Resolves to true when either side is true.
#include "game/framework/SyncValueBoolean.h"

namespace Tarnwick::CloudPlayerPrefs {

class SyncValueBoolean_TrueOverFalse : public SyncValueBoolean {
  ENG_TYPE_NS(SyncValueBoolean_TrueOverFalse, SyncValueBoolean, "Tarnwick.CloudPlayerPrefs")

  std::string GetResolvedValue(const ConflictData& data) override {
    return TypeConversion::GetBool(data.localValue) || TypeConversion::GetBool(data.serverValue) ? "t" : "f";
  }
};

}  // namespace Tarnwick::CloudPlayerPrefs
