#pragma once
// A sync value holding an integer as decimal text.
#include <string>

#include "game/framework/SyncValue.h"
#include "game/framework/TypeConversion.h"

namespace Tarnwick::CloudPlayerPrefs {

class SyncValueInt : public SyncValue {
  ENG_TYPE_NS(SyncValueInt, SyncValue, "Tarnwick.CloudPlayerPrefs")

  int Int() const { return TypeConversion::GetInt(GetValue()); }
  void SetInt(int value) { SetValue(std::to_string(value)); }
};

}  // namespace Tarnwick::CloudPlayerPrefs
