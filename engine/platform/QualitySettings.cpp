#include "engine/platform/QualitySettings.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"

namespace eng {

namespace {
struct Values {
  std::vector<std::string> names{"Low", "Medium", "High"};
  int level = 2;
  int targetFrameRate = -1;
};
struct State : Values {
  Event<int> levelChanged;
};
// What was set outside any engine: the program's defaults, which every engine starts from.
State& OutsideAnyEngine() {
  static State state;
  return state;
}
// Held by the engine, so what a run chooses lives and dies with it.
struct EngineQuality : EngineSystem {
  EngineQuality() { static_cast<Values&>(state) = OutsideAnyEngine(); }
  State state;
};
State& S() {
  if (Engine* engine = Engine::TryCurrent()) return engine->OwnedSystem<EngineQuality>().state;
  return OutsideAnyEngine();
}
}  // namespace

const std::vector<std::string>& QualitySettings::names() {
  return S().names;
}

void QualitySettings::SetNames(std::vector<std::string> names) {
  assert(!names.empty() && "QualitySettings::SetNames: give at least one level");
  if (names.empty()) return;
  S().names = std::move(names);
  SetQualityLevel(S().level);
}

int QualitySettings::qualityLevel() {
  return S().level;
}

void QualitySettings::SetQualityLevel(int level) {
  int clamped = std::clamp(level, 0, levelCount() - 1);
  if (clamped == S().level) return;
  S().level = clamped;
  S().levelChanged.Invoke(clamped);
}

int QualitySettings::targetFrameRate() {
  return S().targetFrameRate;
}

void QualitySettings::SetTargetFrameRate(int fps) {
  S().targetFrameRate = fps <= 0 ? -1 : std::min(fps, 1000);
}

Event<int>& QualitySettings::levelChanged() {
  return S().levelChanged;
}

}  // namespace eng
