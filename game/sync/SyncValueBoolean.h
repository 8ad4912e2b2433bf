#pragma once
// A sync value holding a boolean: "t" or "f" ("1" also reads true, anything else false).
#include "game/sync/SyncValue.h"

namespace Tarnwick::CloudPlayerPrefs {

class SyncValueBoolean : public SyncValue {
  ENG_TYPE_NS(SyncValueBoolean, SyncValue, "Tarnwick.CloudPlayerPrefs")

  bool IsTrue() const;
  // Stores "t" or "f".
  void SetIsTrue(bool value);
};

}  // namespace Tarnwick::CloudPlayerPrefs
