#pragma once
// A singleton manager that also creates a platform system: the S component of the template paired
// with the active settings asset (SettingsManager::GetSettings) in `_systems`, instantiated as a
// child of the manager's object during the manager's initialisation.
#include <string>
#include <type_traits>
#include <vector>

#include "game/framework/managers/ManagerInstance.h"
#include "game/framework/managers/SettingsManager.h"
#include "game/framework/SystemReference.h"

template <class T, class S>
class ManagerNativeInstance : public ManagerInstance<T> {
 public:
  eng::Ref<eng::GameObject> editorSystem;  // authoring only; the game never reads it
  std::vector<SystemReference> _systems;
  // Not a reflected class itself: its fields join those of the concrete manager.
  void VisitFields(eng::FieldVisitor& v) override {
    ManagerInstance<T>::VisitFields(v);
    ManagerNativeInstance::Fields(v);
  }
  void Fields(eng::FieldVisitor& v) {
    v("editorSystem", editorSystem);
    v("_systems", _systems);
  }

  // The platform system, creating the manager first when needed. Empty when no pair of `_systems`
  // matches the active settings (the manager reported it through LogError).
  static S* native() {
    if (!State().isInstantiated) ManagerInstance<T>::script();
    return State().native.Get();
  }
  static bool IsInstantiated() { return State().isInstantiated; }

  void InitManager() override {
    const eng::GameObject* target = GetTargetSystem();
    State().native.Reset(CreateNativeSystem(target));
    if (S* system = State().native.Get()) {
      if constexpr (std::is_base_of_v<ManagerInstance<S>, S>) {
        eng::Debug::LogWarning(
            "Extend with Manager instead of ManagerInstance when referring to native systems. Native "
            "systems are not meant to be Singletons");
      } else if constexpr (std::is_base_of_v<IManagerInitializer, S>) {
        static_cast<IManagerInitializer*>(system)->InitManager();
      }
    }
    State().isInstantiated = true;
    Manager::InitManager();
  }

  // The system template of the first pair whose settings are the active settings; nullptr when none.
  const eng::GameObject* GetTargetSystem() const {
    SettingsManager* settingsManager = SettingsManager::script();
    TarnwickSettings* active = settingsManager ? settingsManager->GetSettings() : nullptr;
    for (const SystemReference& pair : _systems)
      if (pair.settings == active) return pair.system.Get();
    return nullptr;
  }

  // Instantiates the template under the manager's object; without one reports "No system found for — "
  // and the active settings' name, and creates nothing.
  S* CreateNativeSystem(const eng::GameObject* target) {
    if (!target) {
      SettingsManager* settingsManager = SettingsManager::script();
      TarnwickSettings* active = settingsManager ? settingsManager->GetSettings() : nullptr;
      this->LogError(std::string("No system found for \u2014 ") + (active ? active->name : std::string()));
      return nullptr;
    }
    eng::Debug::Log("create system" + target->name);
    eng::GameObject* copy = eng::Instantiate(*target, &this->transform());
    return eng::IsAlive(copy) ? copy->GetComponent<S>() : nullptr;
  }

 private:
  struct Statics {
    bool isInstantiated = false;
    eng::Ref<S> native;
  };
  static Statics& State() {
    static RunScoped<Statics> state;
    return state.Get();
  }
};
