#pragma once
// The game's mixer as content (content/sounds/<name>.json): its buses and its named snapshots.
//   {"type": "AudioMixerAsset", "fields": {
//     "buses": [{"name": "Music", "volume": 0.8}, {"name": "Effects"}],
//     "snapshots": [{"name": "EndGame", "buses": [{"bus": "Music", "volume": 0.3, "lowPassCutoff": 900}]}]}}
// A snapshot's lowPassCutoff of 0 leaves that bus's filter as it is. ApplyTo installs it into a live
// mixer; snapshots may only name the asset's own buses (or "Master").
#include <string>
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Asset.h"

namespace eng {

struct MixerBusEntry {
  std::string name;
  float volume = 1.0f;
  void Fields(FieldVisitor& v) {
    v("name", name);
    v("volume", volume);
  }
};

struct MixerSnapshotBusEntry {
  std::string bus;
  float volume = 1.0f;
  float lowPassCutoff = 0.0f;  // Hz; 0: leave the bus's filter
  void Fields(FieldVisitor& v) {
    v("bus", bus);
    v("volume", volume);
    v("lowPassCutoff", lowPassCutoff);
  }
};

struct MixerSnapshotEntry {
  std::string name;
  std::vector<MixerSnapshotBusEntry> buses;
  void Fields(FieldVisitor& v) {
    v("name", name);
    v("buses", buses);
  }
};

class AudioMixerAsset : public Asset, public ContentValidated {
  ENG_TYPE(AudioMixerAsset, Asset)

  std::vector<MixerBusEntry> buses;
  std::vector<MixerSnapshotEntry> snapshots;

  void Fields(FieldVisitor& v) {
    v("buses", buses);
    v("snapshots", snapshots);
  }

  bool HasSnapshot(const std::string& name) const;
  bool HasBus(const std::string& name) const;
  // Adds the buses (setting their volumes) and registers every snapshot. Safe to repeat.
  void ApplyTo(AudioMixer& mixer) const;

  // Empty or repeated bus and snapshot names, snapshots naming unknown buses.
  void ValidateContent(ContentIssues& issues) override;
};

}  // namespace eng
