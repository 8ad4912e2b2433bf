/*
 * Reads and writes one value by its id through CloudPlayerPrefs and settles it against a server
 * copy.
 */
#include "game/sync/SyncValue.h"

#include "game/sync/CloudPlayerPrefs.h"

namespace Tarnwick::CloudPlayerPrefs {

std::string SyncValue::GetValue() const {
  return CloudPlayerPrefs::GetValue(id);
}

void SyncValue::SetValue(const std::string& value) {
  CloudPlayerPrefs::SetValue(id, value);
}

void SyncValue::ResolveValue(const std::string& serverValue) {
  const std::string local = GetValue();
  const std::string resolved = GetResolvedValue(ConflictData(local, serverValue));
  if (resolved == local) return;
  // Written before the event, so onSync listeners read the new value.
  SetValue(resolved);
  DispatchOnSync();
}

}  // namespace Tarnwick::CloudPlayerPrefs
