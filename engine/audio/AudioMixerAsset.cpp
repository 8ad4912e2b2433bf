/*
 * Turns mixer content into calls on a live AudioMixer and checks that content for mistakes.
 * ApplyTo installs the buses and then the snapshots that refer to them. ValidateContent changes
 * nothing and reports each problem under its path in the data, using HasBus to resolve the names
 * in snapshots.
 */
#include "engine/audio/AudioMixerAsset.h"

#include <set>

namespace eng {

bool AudioMixerAsset::HasSnapshot(const std::string& snapshotName) const {
  for (const MixerSnapshotEntry& s : snapshots)
    if (s.name == snapshotName) return true;
  return false;
}

bool AudioMixerAsset::HasBus(const std::string& busName) const {
  // The master bus exists in every mixer, so snapshots may name it without the asset listing it.
  if (busName == AudioMixer::MASTER_BUS) return true;
  for (const MixerBusEntry& b : buses)
    if (b.name == busName) return true;
  return false;
}

void AudioMixerAsset::ApplyTo(AudioMixer& mixer) const {
  // Buses go first, because AddSnapshot drops settings for buses the mixer does not have yet.
  for (const MixerBusEntry& b : buses) {
    if (b.name == AudioMixer::MASTER_BUS)
      mixer.SetBusVolume(b.name, b.volume);
    else
      mixer.AddBus(b.name, b.volume);
  }
  for (const MixerSnapshotEntry& s : snapshots) {
    MixerSnapshot snapshot;
    snapshot.name = s.name;
    for (const MixerSnapshotBusEntry& b : s.buses) {
      MixerSnapshot::BusSetting setting{b.bus, b.volume, std::nullopt};
      // Leaves the optional empty for 0, which tells TransitionTo not to touch the bus's cutoff.
      if (b.lowPassCutoff > 0) setting.lowPassCutoff = b.lowPassCutoff;
      snapshot.buses.push_back(setting);
    }
    mixer.AddSnapshot(snapshot);
  }
}

void AudioMixerAsset::ValidateContent(ContentIssues& issues) {
  std::set<std::string> names;
  for (size_t i = 0; i < buses.size(); ++i) {
    const std::string at = "buses/" + std::to_string(i);
    // An empty name is reported but not entered in the set, so two empty names are not also called
    // duplicates.
    if (buses[i].name.empty())
      issues.Report(at + "/name", "expected a bus name");
    else if (!names.insert(buses[i].name).second)
      issues.Report(at + "/name", "the bus \"" + buses[i].name + "\" is listed twice");
    // Written as a negated test so that NaN is reported too; volume < 0 would let it through.
    if (!(buses[i].volume >= 0)) issues.Report(at + "/volume", "expected a volume of 0 or more");
  }
  std::set<std::string> snapshotNames;
  for (size_t i = 0; i < snapshots.size(); ++i) {
    const std::string at = "snapshots/" + std::to_string(i);
    const MixerSnapshotEntry& s = snapshots[i];
    if (s.name.empty())
      issues.Report(at + "/name", "expected a snapshot name");
    else if (!snapshotNames.insert(s.name).second)
      issues.Report(at + "/name", "the snapshot \"" + s.name + "\" is listed twice");
    for (size_t j = 0; j < s.buses.size(); ++j) {
      const std::string bat = at + "/buses/" + std::to_string(j);
      if (!HasBus(s.buses[j].bus))
        issues.Report(bat + "/bus", "the mixer has no bus \"" + s.buses[j].bus + "\"");
      if (!(s.buses[j].volume >= 0)) issues.Report(bat + "/volume", "expected a volume of 0 or more");
      if (!(s.buses[j].lowPassCutoff >= 0))
        issues.Report(bat + "/lowPassCutoff", "expected a cutoff in Hz, or 0 to leave the filter");
    }
  }
}

}  // namespace eng
