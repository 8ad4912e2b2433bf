#pragma once
// A sync value holding an integer as decimal text.
#include <string>

#include "game/sync/SyncValue.h"
#include "game/framework/utils/TypeConversion.h"

namespace Tarnwick::CloudPlayerPrefs {

class SyncValueInt : public SyncValue {
  ENG_TYPE_NS(SyncValueInt, SyncValue, "Tarnwick.CloudPlayerPrefs")

  int Int() const;
  // Stores the decimal text.
  void SetInt(int value);
};

}  // namespace Tarnwick::CloudPlayerPrefs
