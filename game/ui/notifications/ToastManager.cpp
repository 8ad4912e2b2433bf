/*
 * Keeps a table from exact type to template and a list of the registered toasts. ShowToast either
 * lists a toast and subscribes to its destruction, or passes its content to the live one of its
 * type; ToastDestroyed takes it off the list again. GetToast only instantiates, so its result has
 * to go through ShowToast to be tracked.
 */
#include "game/ui/notifications/ToastManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/ui/notifications/BasicToast.h"

void ToastManager::InitManager() {
  ManagerInstance<ToastManager>::InitManager();
  _typeToToast.clear();
  for (eng::GameObject* toastTemplate : _toasts) {
    if (!toastTemplate) continue;
    OverlayToast* toast = toastTemplate->GetComponent<OverlayToast>();
    if (!toast) {
      LogError("The toast template " + toastTemplate->name + " has no OverlayToast; it is skipped");
      continue;
    }
    // emplace leaves an existing entry alone, which is how the first template of a type wins.
    if (!_typeToToast.emplace(&toast->GetType(), toastTemplate).second)
      LogError("A second toast template of type " + toast->GetType().name + " (" + toastTemplate->name +
               ") is skipped; list each type once");
  }
}

OverlayToast* ToastManager::ShowToast(const std::string& message) {
  if (!basicToast) {
    LogError("No basic toast template; set basicToast");
    return nullptr;
  }
  eng::GameObject* copy = eng::Instantiate(*basicToast);
  auto* toast = eng::IsAlive(copy) ? copy->GetComponent<BasicToast>() : nullptr;
  if (!toast) {
    LogError("The basic toast template has no BasicToast");
    // The unusable clone is destroyed here, since no caller ever receives it.
    if (eng::IsAlive(copy)) eng::Destroy(copy);
    return nullptr;
  }
  toast->SetText(message);
  return ShowToast(toast);
}

OverlayToast* ToastManager::ShowToast(OverlayToast* toast) {
  if (!eng::IsAlive(toast)) return nullptr;
  // The second test keeps a toast that is passed in again from being reset with its own content
  // and then destroyed.
  if (OverlayToast* live = LiveOfType(toast->GetType()); live && live != toast) {
    // Reset comes before the new content, so a TimedToast restarts its wait with the dismissTime
    // it holds now.
    live->Reset();
    live->UpdateContent(toast);
    // Deactivated first, so the copy never starts (and never opens) before it is swept.
    toast->gameObject().SetActive(false);
    eng::Destroy(&toast->gameObject());
    return live;
  }
  // Already listed: going on would subscribe and list it twice.
  if (LiveOfType(toast->GetType()) == toast) return toast;
  toast->OnToastDestroy.Add(this, &ToastManager::ToastDestroyed);
  _currentToasts.emplace_back(toast);
  return toast;
}

OverlayToast* ToastManager::GetToast(const eng::TypeInfo& type) {
  // The key is the type's address, so asking for a base class does not find a template of a
  // derived one.
  auto it = _typeToToast.find(&type);
  if (it == _typeToToast.end()) {
    Log("The toast you are looking for does not exist");
    return nullptr;
  }
  eng::GameObject* copy = eng::Instantiate(*it->second);
  return eng::IsAlive(copy) ? copy->GetComponent<OverlayToast>() : nullptr;
}

void ToastManager::RemoveToast(OverlayToast* toast) {
  if (!toast) return;
  for (auto& live : _currentToasts)
    if (live.Get() == toast) {
      // Close may destroy the toast and so change the list, hence the return straight after it.
      // The entry itself is removed by ToastDestroyed.
      toast->Close();
      return;
    }
}

std::vector<OverlayToast*> ToastManager::CurrentToasts() const {
  std::vector<OverlayToast*> out;
  for (auto& live : _currentToasts)
    if (live) out.push_back(live.Get());
  return out;
}

void ToastManager::ToastDestroyed(OverlayToast* toast) {
  toast->OnToastDestroy.Remove(this, &ToastManager::ToastDestroyed);
  // raw() still identifies the entry if its Ref already reads as empty; other dead entries are
  // dropped along the way.
  std::erase_if(_currentToasts, [&](const eng::Ref<OverlayToast>& t) { return !t || t.raw() == toast; });
}

OverlayToast* ToastManager::LiveOfType(const eng::TypeInfo& type) const {
  for (auto& live : _currentToasts)
    if (live && &live->GetType() == &type) return live.Get();
  return nullptr;
}
