#pragma once
// The publisher singletons' home: a component on a new object of its own, kept across scene loads.
#include <string>

#include "engine/core/Engine.h"

template <class T>
T* CreatePersistentComponent(const std::string& objectName) {
  eng::GameObject* go = eng::Engine::Current().CreateObject(objectName);
  eng::DontDestroyOnLoad(go);
  return go->AddComponent<T>();
}
