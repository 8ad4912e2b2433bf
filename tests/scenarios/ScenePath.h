#pragma once
// Scenario tests name scene objects by path: "Root/Child/Grandchild".
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace test {

// The object at `path`: the root found among active root objects, the rest in any state; null when
// any step is missing.
inline eng::GameObject* FindPath(const std::string& path) {
  const size_t slash = path.find('/');
  eng::GameObject* root = eng::GameObject::Find(path.substr(0, slash));
  if (!root || slash == std::string::npos) return root;
  eng::Transform* at = root->transform().Find(path.substr(slash + 1));
  return at ? &at->gameObject() : nullptr;
}

}  // namespace test
