#pragma once
// A named text value kept by the active cloud-preferences system (on this game's desktop system: a
// local preference string under the id). Each is a data asset listed in the settings' syncList;
// typed subclasses convert, resolver subclasses decide what wins against a server copy.
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "game/sync/ConflictData.h"

namespace Tarnwick::CloudPlayerPrefs {

class SyncValue : public eng::Asset {
  ENG_TYPE_NS(SyncValue, eng::Asset, "Tarnwick.CloudPlayerPrefs")

  // Raised when a resolution changed the value.
  eng::Event<> onSync;
  std::string id = "sync_value_id";
  void Fields(eng::FieldVisitor& v) { v("id", id); }

  virtual std::string GetResolvedValue(const ConflictData& data) = 0;

  // Through the active system; from the local preferences when no system is active. Empty when
  // nothing is stored.
  std::string GetValue() const;
  void SetValue(const std::string& value);
  // Resolves the stored value against serverValue; writes and raises onSync only when the
  // resolution differs from the stored value.
  void ResolveValue(const std::string& serverValue);
  void DispatchOnSync() { onSync.Invoke(); }
};

}  // namespace Tarnwick::CloudPlayerPrefs
