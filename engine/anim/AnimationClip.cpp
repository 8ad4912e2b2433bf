/*
 * Readies a clip for playback and turns authored event arguments into call values. Preparing edits
 * the clip in place: it puts curve keys, name keys and events in time order and gathers the latest
 * time among them, which serves as the length when none is authored.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace eng {

Value AnimationEventArg::ToValue() const {
  switch (type) {
    case EventArgType::Int:
      return intValue;
    case EventArgType::Float:
      return floatValue;
    case EventArgType::Bool:
      return boolValue;
    case EventArgType::String:
      return stringValue;
    case EventArgType::Object:
      return objectValue;
    case EventArgType::None:
      break;
  }
  return std::monostate{};
}

void AnimationClip::Prepare(bool force) {
  if (_prepared && !force) return;
  _prepared = true;
  float latest = 0;
  for (auto& track : tracks) {
    for (auto& curve : track.curves) {
      curve.Sort();
      latest = std::max(latest, curve.endTime());
    }
    std::stable_sort(track.names.begin(), track.names.end(),
                     [](const NameKey& a, const NameKey& b) { return a.time < b.time; });
    if (!track.names.empty()) latest = std::max(latest, track.names.back().time);
  }
  // The sort is stable, so events sharing a time keep their authored order.
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  for (auto& e : events) {
    latest = std::max(latest, e.time);
    if (e.args.size() > AnimationEvent::MAX_ARGS) {
      Debug::LogError("Animation clip " + (path.empty() ? name : path) + ": event " + e.method + " at " +
                      std::to_string(e.time) + " s has " + std::to_string(e.args.size()) +
                      " arguments; at most 3 are passed");
      e.args.resize(AnimationEvent::MAX_ARGS);
    }
  }
  // An authored length wins even when keys lie beyond it. With length 0, a last key at 1.5 and an
  // event at 2 give 2.
  if (!(length > 0)) length = latest;
}

}  // namespace eng
