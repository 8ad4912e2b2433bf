#include "engine/platform/QualitySettings.h"

#include <algorithm>
#include <cassert>

namespace eng {

namespace {
struct State {
  std::vector<std::string> names{"Low", "Medium", "High"};
  int level = 2;
  int targetFrameRate = -1;
  Event<int> levelChanged;
};
State& S() {
  static State s;
  return s;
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
