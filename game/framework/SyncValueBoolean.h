#pragma once
// A sync value holding a boolean: "t" or "f" ("1" also reads true, anything else false).
#include "game/framework/SyncValue.h"
#include "game/framework/TypeConversion.h"

namespace Tarnwick::CloudPlayerPrefs {

class SyncValueBoolean : public SyncValue {
  ENG_TYPE_NS(SyncValueBoolean, SyncValue, "Tarnwick.CloudPlayerPrefs")

  bool IsTrue() const { return TypeConversion::GetBool(GetValue()); }
  void SetIsTrue(bool value) { SetValue(value ? "t" : "f"); }
};

}  // namespace Tarnwick::CloudPlayerPrefs
