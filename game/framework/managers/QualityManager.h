#pragma once
// The chosen quality level of the engine, with an optional frame-rate target per level, kept in the
// preference "quality_settings_level" (absent: the highest level); and a frame-rate measurement
// every `_updateInterval` seconds that logs "fps : " + the rate and raises FPSWarning when the rate
// is below 0.6 of the target frame rate.
//
// A stored level outside the levels (an older build had more, or the file was edited) is clamped
// into range at both ends. Without a positive target frame rate there is nothing to fall short of,
// so no warning is raised (the rate is never divided by a target of 0 or less).
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "game/framework/managers/ManagerInstance.h"

class QualityManager : public ManagerInstance<QualityManager> {
  ENG_TYPE(QualityManager, ManagerInstance<QualityManager>)

  struct AditionalLevelSettings {
    int level = 0;
    int fps = 0;  // 0 or less: no target for this level
    void Fields(eng::FieldVisitor& v) {
      v("level", level);
      v("fps", fps);
    }
  };

  static constexpr const char* SAVE_PREFIX = "quality_settings_";
  static constexpr float WARNING_RATIO = 0.6f;

  eng::Event<> FPSWarning;
  float _updateInterval = 2;
  int _frames = 0;
  float _timeleft = 0;
  std::vector<AditionalLevelSettings> _additionalSettings;

  void Fields(eng::FieldVisitor& v) {
    v("_updateInterval", _updateInterval);
    v("_additionalSettings", _additionalSettings);
  }

  static std::string LevelKey() { return std::string(SAVE_PREFIX) + "level"; }
  // The stored level clamped into 0 .. levels - 1; the highest level when none is stored.
  int Level() const;
  // Applies the level (clamped), its frame-rate target when it has one above 0, and stores it.
  void SetLevel(int value);

  // Starts a measurement, restarts it at every scene load, applies Level.
  void InitManager() override;
  void OnManagerDestroy() override;
  void OnUpdate() override;
  // The last measured rate (frames per second over the nominal interval); 0 before the first.
  float LastRate() const { return _lastRate; }

 private:
  void StartMeasurement();
  void OnSceneLoaded(eng::Scene* scene, eng::LoadSceneMode mode);
  float _lastRate = 0;
};
