#pragma once
// The engine's quality levels (lowest first) and the target frame rate. The chosen level is the
// game's to remember; the engine only applies it. Listeners hear levelChanged after each change.
// The settings belong to the current engine (one run of the program): an engine starts from what was
// set outside any engine (the defaults unless changed there), whatever an earlier engine chose.
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace eng {

class QualitySettings {
 public:
  // "Low", "Medium", "High" unless SetNames gave others.
  static const std::vector<std::string>& names();
  // At least one name; the level is clamped into the new range.
  static void SetNames(std::vector<std::string> names);
  static int levelCount() { return static_cast<int>(names().size()); }

  static int qualityLevel();
  // Clamped to 0 .. levelCount() - 1; raises levelChanged when the level changed.
  static void SetQualityLevel(int level);

  // Frames per second the program paces itself to; -1 (the default) or 0: as fast as the display
  // allows. Values above 1000 are clamped.
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  static Event<int>& levelChanged();
};

}  // namespace eng
