/*
 * Settles the destination in two stages: TargetScene picks the remembered name or the default,
 * then OnStart checks that the choice exists. If even the default is missing, an error is logged
 * and no scene is loaded.
 */
#include "game/framework/RedirectToStartScene.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/framework/StartScene.h"

std::string RedirectToStartScene::TargetScene() const {
  StartScene* memory = StartScene::script();
  const std::string stored = memory ? memory->StartSceneName() : std::string();
  // An empty name also covers a missing manager, so memory is non-null below this line.
  if (stored.empty()) return defaultScene.name;
  if (!memory->IsSupportedStartupScene(stored) || !eng::SceneManager::HasScene(stored)) {
    eng::Debug::Log("RedirectToStartScene: the remembered start scene \"" + stored +
                    "\" is no start-up scene of this content; going to \"" + defaultScene.name + "\"");
    return defaultScene.name;
  }
  return stored;
}

void RedirectToStartScene::OnStart() {
  const std::string target = TargetScene();
  if (!eng::SceneManager::HasScene(target)) {
    eng::Debug::LogError("RedirectToStartScene on " + gameObject().name + ": no scene \"" + target +
                         "\" to go to; set defaultScene to a scene of the content");
    return;
  }
  eng::SceneManager::LoadScene(target);
}
