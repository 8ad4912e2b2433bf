/*
 * Delivers a message by looking up the scene object and calling the named method on its components
 * through the engine's type information.
 */
#include "sdk/MessageTarget.h"

#include "engine/core/Engine.h"

namespace sdk {

void SceneMessageTarget::SendMessage(const std::string& objectName, const std::string& message,
                                     const std::string& text) {
  eng::GameObject* target = eng::GameObject::Find(objectName);
  if (!target) {
    eng::Debug::LogWarning("[sdk] message " + message + " dropped: no active object named " + objectName);
    return;
  }
  // The references are tested again before each call, because a handler may destroy the object or
  // a component still waiting in the copied list.
  eng::Ref<eng::GameObject> alive(target);
  bool taken = false;
  // Copy the list: a handler may add or remove components.
  std::vector<eng::Ref<eng::Component>> components;
  for (const auto& c : target->components()) components.emplace_back(c.get());
  for (const auto& c : components) {
    if (!alive || !c || !c->GetType().FindMethod(message)) continue;
    eng::Value args[] = {text};
    eng::CallMethod(*c, message, args);
    taken = true;
  }
  if (!taken)
    eng::Debug::LogWarning("[sdk] message " + message + " dropped: nothing on " + objectName + " takes it");
}

}  // namespace sdk
