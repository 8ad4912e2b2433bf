/*
 * Passes the active scene's name, once at creation and then on each change event, through the list
 * check into the preferences. The subscription handle doubles as the mark that creation has run;
 * destruction sets it back to 0.
 */
#include "game/framework/StartScene.h"

#include "engine/storage/Prefs.h"

void StartScene::OnCreate() {
  ManagerInstance<StartScene>::OnCreate();
  // A nonzero handle means already subscribed, so a repeated call neither subscribes twice nor
  // records again.
  if (_subscription) return;
  // The event reports later changes only, so the scene that is already active is recorded here.
  if (eng::Scene* active = eng::SceneManager::activeScene()) ParseNewScene(active->name());
  _subscription = eng::SceneManager::activeSceneChanged().Add(
      this, [this](eng::Scene* oldScene, eng::Scene* newScene) { OnNewSceneLoaded(oldScene, newScene); });
}

void StartScene::OnManagerDestroy() {
  ManagerInstance<StartScene>::OnManagerDestroy();
  if (_subscription) eng::SceneManager::activeSceneChanged().Remove(_subscription);
  _subscription = 0;
}

std::string StartScene::StartSceneName() const {
  return eng::Prefs::GetString(GetSavePrefix() + "name", "");
}

void StartScene::SetStartSceneName(const std::string& name) {
  eng::Prefs::SetString(GetSavePrefix() + "name", name);
}

void StartScene::OnNewSceneLoaded(eng::Scene* /*oldScene*/, eng::Scene* newScene) {
  if (newScene) ParseNewScene(newScene->name());
}

void StartScene::ParseNewScene(const std::string& sceneName) {
  // An unlisted scene writes nothing: after listed A and then unlisted B, the stored name is still
  // A.
  if (IsSupportedStartupScene(sceneName)) SetStartSceneName(sceneName);
}

bool StartScene::IsSupportedStartupScene(const std::string& sceneName) const {
  for (const LevelInfo& level : enableStartupOnTheseLevels)
    if (level.name == sceneName) return true;
  return false;
}
