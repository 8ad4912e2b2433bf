/*
 * Turns a click into a load through the SceneLoader found on the same object; without one the
 * click only logs an error.
 */
#include "game/ui/buttons/scene/ButtonLoadScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

SceneLoader* ButtonLoadScene::Loader() {
  SceneLoader* loader = gameObject().GetComponent<SceneLoader>();
  if (!loader) eng::Debug::LogError(GetType().name + " on " + gameObject().name + ": add a SceneLoader to its object");
  return loader;
}

void ButtonLoadScene::ClickAction() {
  if (SceneLoader* loader = Loader()) loader->Load();
}
