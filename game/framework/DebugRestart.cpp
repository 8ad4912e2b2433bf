/*
 * Polls the R key once a frame; without an active scene its release does nothing.
 */
#include "game/framework/DebugRestart.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

void DebugRestart::OnUpdate() {
  if (!eng::Input::GetKeyUp(eng::KeyCode::R)) return;
  if (eng::Scene* active = eng::SceneManager::activeScene())
    eng::SceneManager::LoadScene(active->name(), eng::LoadSceneMode::Single);
}
