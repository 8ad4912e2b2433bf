#pragma once
// Haptic pulses. The game asks for a kind; the sink (the device's vibrator) makes it felt. A desktop
// has no vibrator: without a sink every pulse is dropped. Muting is the game's (its vibration
// manager); this layer delivers whatever it is asked.
#include <vector>

#include "engine/core/Reflection.h"

namespace eng {

// The kinds the game's vibrating buttons store as numbers.
enum class HapticType {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  None = 7,  // asks for nothing
};

class HapticsSink {
 public:
  virtual ~HapticsSink() = default;
  virtual void Pulse(HapticType type) = 0;
};

// Keeps every pulse, for tests.
class RecordingHapticsSink final : public HapticsSink {
 public:
  void Pulse(HapticType type) override { pulses.push_back(type); }
  std::vector<HapticType> pulses;
};

class Haptics {
 public:
  // Not owned; must outlive its use or be reset to nullptr. nullptr: pulses are dropped.
  static void SetSink(HapticsSink* sink);
  static HapticsSink* sink();

  static void Light() { Pulse(HapticType::LightImpact); }
  static void Heavy() { Pulse(HapticType::HeavyImpact); }
  static void Failure() { Pulse(HapticType::Failure); }
  // A kind outside the table (a number from content) and None send nothing.
  static void Pulse(HapticType type);
};

}  // namespace eng

ENG_ENUM(eng::HapticType, {"Selection", 0}, {"Success", 1}, {"Warning", 2}, {"Failure", 3},
         {"LightImpact", 4}, {"MediumImpact", 5}, {"HeavyImpact", 6}, {"None", 7})
