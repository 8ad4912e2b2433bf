#pragma once
// A singleton manager that creates one system from `_targetSystem`, without a choice by settings.
#include "game/framework/managers/ManagerInstance.h"

template <class T, class S>
class ManagerSystemInstance : public ManagerInstance<T> {
 public:
  eng::Ref<eng::GameObject> _targetSystem;
  // Not a reflected class itself: its fields join those of the concrete manager.
  void VisitFields(eng::FieldVisitor& v) override {
    ManagerInstance<T>::VisitFields(v);
    ManagerSystemInstance::Fields(v);
  }
  void Fields(eng::FieldVisitor& v) { v("_targetSystem", _targetSystem); }

  static S* system() {
    if (!State().isInstantiated) ManagerInstance<T>::script();
    return State().system.Get();
  }

  void InitManager() override {
    State().system.Reset(CreateTargetSystem());
    if (S* created = State().system.Get()) {
      if constexpr (std::is_base_of_v<IManagerInitializer, S> && !std::is_base_of_v<ManagerInstance<S>, S>)
        static_cast<IManagerInitializer*>(created)->InitManager();
    }
    State().isInstantiated = true;
    Manager::InitManager();
  }

  // The S component of a copy of `_targetSystem` under the manager's object; nullptr without one.
  S* CreateTargetSystem() {
    const eng::GameObject* target = _targetSystem.Get();
    if (!target) return nullptr;
    eng::GameObject* copy = eng::Instantiate(*target, &this->transform());
    return eng::IsAlive(copy) ? copy->GetComponent<S>() : nullptr;
  }

 private:
  struct Statics {
    bool isInstantiated = false;
    eng::Ref<S> system;
  };
  static Statics& State() {
    static RunScoped<Statics> state;
    return state.Get();
  }
};
