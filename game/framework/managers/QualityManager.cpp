/*
 * Applies and stores the quality level, and measures the frame rate over repeated intervals.
 * InitManager restores the stored level; OnUpdate counts frames until the interval runs out, logs
 * the rate, raises FPSWarning when it is too far below the target, and starts over.
 */
#include "game/framework/managers/QualityManager.h"

#include <algorithm>
#include <climits>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/platform/QualitySettings.h"
#include "engine/storage/Prefs.h"

int QualityManager::Level() const {
  const int last = eng::QualitySettings::levelCount() - 1;
  const int stored = eng::Prefs::GetInt(LevelKey(), last);
  // A stored index may lie outside the current range: with 4 levels, 7 becomes 3. With nothing
  // stored, the highest level is used.
  return std::clamp(stored, 0, last);
}

void QualityManager::SetLevel(int value) {
  const int index = std::clamp(value, 0, eng::QualitySettings::levelCount() - 1);
  eng::QualitySettings::SetQualityLevel(index);
  auto it = std::find_if(_additionalSettings.begin(), _additionalSettings.end(),
                         [index](const AditionalLevelSettings& s) { return s.level == index; });
  // A level without a positive fps entry leaves the previous target frame rate in force.
  if (it != _additionalSettings.end() && it->fps > 0) eng::QualitySettings::SetTargetFrameRate(it->fps);
  eng::Prefs::SetInt(LevelKey(), index);
}

void QualityManager::InitManager() {
  ManagerInstance<QualityManager>::InitManager();
  StartMeasurement();
  eng::SceneManager::sceneLoaded().Add(this, &QualityManager::OnSceneLoaded);
  // Also writes the clamped level back to the preferences.
  SetLevel(Level());
}

void QualityManager::OnManagerDestroy() {
  eng::SceneManager::sceneLoaded().Remove(this, &QualityManager::OnSceneLoaded);
  ManagerInstance<QualityManager>::OnManagerDestroy();
}

void QualityManager::StartMeasurement() {
  _frames = 0;
  _timeleft = _updateInterval;
}

void QualityManager::OnSceneLoaded(eng::Scene*, eng::LoadSceneMode) {
  // Drops the partial count, so no interval spans a scene load.
  StartMeasurement();
}

void QualityManager::OnUpdate() {
  _timeleft -= eng::Time::deltaTime();
  if (_frames < INT_MAX) ++_frames;
  // The frame that ends the interval is already counted: 25 frames with an interval of 0.5 give
  // 50.
  if (_timeleft > 0) return;
  // Over the nominal interval, not the measured time; an interval of 0 or less counts one frame.
  _lastRate =
      _updateInterval > 0 ? static_cast<float>(_frames) / _updateInterval : static_cast<float>(_frames);
  std::ostringstream rate;
  rate << _lastRate;  // "50", "29.5"
  Log("fps : " + rate.str());
  const int target = eng::QualitySettings::targetFrameRate();
  // A target of 0 or less gives no ratio to compare, so no warning is raised.
  if (target > 0 && _lastRate / static_cast<float>(target) < WARNING_RATIO && FPSWarning.hasSubscribers())
    FPSWarning();
  StartMeasurement();
}
