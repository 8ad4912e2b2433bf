#include "game/publisher/VindleAdverManager.h"

#include <cassert>
#include <vector>

#include "engine/core/Engine.h"
#include "game/publisher/PersistentComponent.h"

namespace {
// Never destroyed: subscribers that live until the program's exit (the run's ad adapter) remove
// themselves during static destruction, whatever the order in which the statics were made.
std::vector<eng::Event<std::string>>& Events() {
  static auto* events = new std::vector<eng::Event<std::string>>(VindleAdverManager::MESSAGES.size());
  return *events;
}
}  // namespace

VindleAdverManager* VindleAdverManager::Ensure() {
  if (s_instance) return s_instance.Get();
  if (auto* found = eng::FindObjectOfType<VindleAdverManager>(true)) {
    s_instance.Reset(found);
    return found;
  }
  s_instance.Reset(CreatePersistentComponent<VindleAdverManager>(OBJECT_NAME));
  return s_instance.Get();
}

void VindleAdverManager::OnDestroy() {
  if (s_instance == this) s_instance.Reset();
}

eng::Event<std::string>& VindleAdverManager::On(std::string_view message) {
  for (size_t i = 0; i < MESSAGES.size(); ++i)
    if (message == MESSAGES[i]) return Events()[i];
  assert(false && "VindleAdverManager::On: not a message of the receiver; add it to MESSAGES");
  static eng::Event<std::string> unknown;
  return unknown;
}

void VindleAdverManager::Handle(size_t message, const std::string& text) {
  eng::Debug::Log(std::string("[VindleAdverManager] ") + MESSAGES[message] + ": " + text);
  Events()[message].Invoke(text);
}
