/*
 * Keeps one process-wide sink pointer and forwards valid pulses to it.
 */
#include "engine/platform/Haptics.h"

namespace eng {

namespace {
HapticsSink*& CurrentSink() {
  static HapticsSink* sink = nullptr;
  return sink;
}
}  // namespace

void Haptics::SetSink(HapticsSink* sink) {
  CurrentSink() = sink;
}
HapticsSink* Haptics::sink() {
  return CurrentSink();
}

void Haptics::Pulse(HapticType type) {
  int t = static_cast<int>(type);
  // None is the highest value, so this bound drops it and anything above, such as 8.
  if (t < 0 || t >= static_cast<int>(HapticType::None)) return;
  if (HapticsSink* s = CurrentSink()) s->Pulse(type);
}

}  // namespace eng
