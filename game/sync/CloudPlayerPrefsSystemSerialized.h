#pragma once
// Base of systems that keep all sync values as one text; no system of the game derives from it.
#include "game/sync/CloudPlayerPrefsSystemAbstract.h"
#include "game/sync/DictionarySerializeAble.h"

namespace Tarnwick::CloudPlayerPrefs {

class CloudPlayerPrefsSystemSerialized : public CloudPlayerPrefsSystemAbstract {
  ENG_TYPE_NS(CloudPlayerPrefsSystemSerialized, CloudPlayerPrefsSystemAbstract, "Tarnwick.CloudPlayerPrefs")

  DictionarySerializeAble serializer;

  // Copies every listed value's non-empty text, read through the active system, into serializer.
  void SetSyncDataToLocalState();
};

}  // namespace Tarnwick::CloudPlayerPrefs
