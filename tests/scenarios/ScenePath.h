#pragma once
// Scenario tests name scene objects by path: "Root/Child/Grandchild".
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/framework/Resources.h"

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

// A copy of the object template at `templatePath`, placed at `at`; null when no template is there.
inline eng::GameObject* PlaceTemplate(const std::string& templatePath, eng::Vec2 at = {}) {
  const auto* original = dynamic_cast<const eng::GameObject*>(Resources::Load(templatePath));
  if (!original) return nullptr;
  eng::GameObject* copy = eng::Instantiate(*original);
  copy->transform().SetPosition(at);
  return copy;
}

}  // namespace test
