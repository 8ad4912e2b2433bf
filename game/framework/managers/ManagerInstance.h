#pragma once
// A lazily created singleton manager. The first read of `script` finds the single active instance in
// the loaded scenes, or instantiates the resource template named after the class, or creates an
// object of that name with the component, and initialises it once. No start-up code has to create
// managers. The state is separate for each T and lives for one engine run.
//
//   class PoolManager : public ManagerInstance<PoolManager> { ENG_TYPE(PoolManager,
//   ManagerInstance<PoolManager>) }; PoolManager::script()->Get(...);
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/framework/managers/Manager.h"
#include "game/framework/Resources.h"
#include "game/framework/RunScoped.h"

template <class T>
class ManagerInstance : public Manager {
 public:
  // The single instance, created and initialised on first use; nullptr once the application is
  // quitting (after an information line naming the class) or when a template copy fails.
  static T* script();
  // Instantiated and not quitting: code that may run during teardown tests this before `script`.
  static bool HasInstance() { return State().isInstantiated && !State().isQuittingApplication; }
  // Callers write T::script()->ForceInstanceCreation() to make the singleton exist.
  void ForceInstanceCreation() {}

  // Makes sure the instance is registered and initialised, then destroys every later copy in the
  // loaded scenes at once (without a warning). Subclasses that override it call it first.
  void OnCreate() override;
  // Clears the instantiated flag unless a copy is being destroyed. Overrides call it.
  virtual void OnManagerDestroy();
  void OnDestroy() override { OnManagerDestroy(); }
  void OnQuit() override { State().isQuittingApplication = true; }

 private:
  struct Statics {
    eng::Ref<T> instance;
    bool isInstantiated = false;
    bool isDestroyingCopy = false;
    bool isQuittingApplication = false;
  };
  static Statics& State() {
    static RunScoped<Statics> state;
    return state.Get();
  }
  static void SetScript(T* value) {
    State().instance.Reset(value);
    State().isInstantiated = eng::IsAlive(value);
  }
  static std::string FullName() { return T::StaticType().fullName; }
  static std::string ClassName() { return T::StaticType().name; }
  static T* InitialiseInstance() {
    T* instance = State().instance.Get();
    if (instance && !instance->IsManagerInitialized()) instance->InitManager();
    return State().instance.Get();
  }
};

template <class T>
T* ManagerInstance<T>::script() {
  Statics& s = State();
  if (s.isInstantiated && s.instance) return s.instance.Get();
  if (s.isQuittingApplication) {
    eng::Debug::Log(FullName() +
                    " is already destroyed. Returning null. Please check HasInstance() first before "
                    "accessing instance in destructor.");
    return nullptr;
  }
  std::vector<T*> found = eng::FindObjectsOfType<T>();
  if (!found.empty()) {
    SetScript(found.front());
    if (found.size() > 1) {
      eng::Debug::LogWarning("There is more than one instance of Singleton of type \"" + FullName() +
                             "\". Keeping the first. Destroying the others.");
      // Handles: a destruction hook may destroy further objects of the list.
      std::vector<eng::Ref<T>> others(found.begin() + 1, found.end());
      for (auto& other : others)
        if (other) eng::DestroyImmediate(&other->gameObject());
    }
    InitialiseInstance();
    State().isInstantiated = static_cast<bool>(State().instance);
    return State().instance.Get();
  }

  const std::string name = ClassName();
  const eng::GameObject* templ = Resources::FindTemplate(name);
  if (!templ) {
    eng::GameObject* go = eng::Engine::Current().CreateObject(name);
    T* added = go->AddComponent<T>();
    // The creation hook registered the new component; this covers a hook that did not.
    if (added && !State().instance) SetScript(added);
  } else {
    eng::GameObject* copy = eng::Instantiate(*templ);
    if (!eng::IsAlive(copy)) {
      eng::Debug::LogError("Could not instantiate the template " + templ->name + " of the manager " +
                           FullName());
      return nullptr;
    }
    copy->name = name;
    T* component = copy->GetComponent<T>();
    if (!component) {
      eng::Debug::LogWarning("The template " + templ->name + " has no " + FullName() +
                             " component; a component is created");
      component = copy->AddComponent<T>();
    }
    SetScript(component);
  }
  return InitialiseInstance();
}

template <class T>
void ManagerInstance<T>::OnCreate() {
  if (!IsManagerInitialized() || State().isInstantiated) {
    if (T* instance = script()) instance->ForceInstanceCreation();
  }
  std::vector<T*> found = eng::FindObjectsOfType<T>();
  if (found.empty()) return;
  SetScript(found.front());
  if (found.size() == 1) {
    Manager::OnCreate();
    return;
  }
  State().isDestroyingCopy = true;
  std::vector<eng::Ref<T>> copies(found.begin() + 1, found.end());
  for (auto& copy : copies)
    if (copy) eng::DestroyImmediate(&copy->gameObject());
  State().isDestroyingCopy = false;
}

template <class T>
void ManagerInstance<T>::OnManagerDestroy() {
  if (!State().isDestroyingCopy) State().isInstantiated = false;
}
