/*
 * Gathers the listed sync values into the serializer's in-memory map.
 */
#include "game/sync/CloudPlayerPrefsSystemSerialized.h"

namespace Tarnwick::CloudPlayerPrefs {

void CloudPlayerPrefsSystemSerialized::SetSyncDataToLocalState() {
  if (!globalSettings) return;
  for (SyncValue* value : globalSettings->syncList) {
    if (!value) continue;
    const std::string text = value->GetValue();
    // An empty text leaves an entry already in the serializer as it was.
    if (!text.empty()) serializer.Set(value->id, text);
  }
}

}  // namespace Tarnwick::CloudPlayerPrefs
