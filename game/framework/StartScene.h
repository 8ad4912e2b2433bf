#pragma once
// Remembers, across runs, the last visited scene that is on the list of start-up scenes: every
// change of the active scene is checked against `enableStartupOnTheseLevels`, and a listed scene is
// stored under the manager's save prefix followed by "name" (the key "startscene_name").
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "game/framework/LevelInfo.h"
#include "game/framework/managers/ManagerInstance.h"

class StartScene : public ManagerInstance<StartScene> {
  ENG_TYPE(StartScene, ManagerInstance<StartScene>)

  std::vector<LevelInfo> enableStartupOnTheseLevels;

  void Fields(eng::FieldVisitor& v) { v("enableStartupOnTheseLevels", enableStartupOnTheseLevels); }

  // After the base: records the active scene, then follows every change of the active scene.
  void OnCreate() override;
  // After the base: stops following the active scene.
  void OnManagerDestroy() override;

  // The stored name; "" when nothing is stored.
  std::string StartSceneName() const;
  void SetStartSceneName(const std::string& name);

  void OnNewSceneLoaded(eng::Scene* oldScene, eng::Scene* newScene);
  // Stores sceneName when it is a start-up scene.
  void ParseNewScene(const std::string& sceneName);
  bool IsSupportedStartupScene(const std::string& sceneName) const;

 private:
  uint64_t _subscription = 0;
};
