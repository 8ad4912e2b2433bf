/*
 * Picks the first scene's name and loads that scene, telling a name nobody registered from a scene
 * that failed to build.
 */
#include "StartScene.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace app {

std::string StartSceneName(const std::string& asked) {
  return asked.empty() ? DEFAULT_START_SCENE : asked;
}

bool LoadStartScene(const std::string& name) {
  // Asked separately, so that the message pointing to content errors is printed only after a build
  // was really tried.
  if (!eng::SceneManager::HasScene(name)) {
    std::fprintf(stderr, "brumlo: cannot start: there is no scene \"%s\"\n", name.c_str());
    return false;
  }
  if (!eng::SceneManager::LoadSceneNow(name)) {
    std::fprintf(stderr,
                 "brumlo: cannot start: the scene \"%s\" could not be built; its content errors are listed "
                 "above\n",
                 name.c_str());
    return false;
  }
  return true;
}

}  // namespace app
