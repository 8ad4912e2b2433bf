/*
 * Settles a sync conflict by reading both sides as integers and returning the larger one as
 * decimal text.
 */
#pragma once
// Resolves to the higher number.
#include <algorithm>

#include "game/framework/SyncValueInt.h"

namespace Tarnwick::CloudPlayerPrefs {

class SyncValueInt_HighOverLow : public SyncValueInt {
  ENG_TYPE_NS(SyncValueInt_HighOverLow, SyncValueInt, "Tarnwick.CloudPlayerPrefs")

  std::string GetResolvedValue(const ConflictData& data) override {
    // Compared as numbers because text order would put "9" above "10"; local "9" and server "10"
    // resolve to "10".
    return std::to_string(
        std::max(TypeConversion::GetInt(data.localValue), TypeConversion::GetInt(data.serverValue)));
  }
};

}  // namespace Tarnwick::CloudPlayerPrefs
