#pragma once
// A component: behaviour attached to a scene object. The engine calls its hooks:
//   OnCreate      once, when created while its object is active in the hierarchy (added,
//                 instantiated, or loaded with its scene), else at the object's first activation;
//   OnEnable      after OnCreate, and at every later activation or re-enable;
//   OnStart       once, before its first OnUpdate and OnPhysicsStep, never in the middle of a
//                 loop over the other components;
//   OnUpdate      every frame; OnAfterFrame after every frame's updates, routines and animation;
//   OnPhysicsStep at every fixed step, before the physics engine steps;
//   OnDisable     on deactivation, on disabling, and before destruction;
//   OnDestroy     when destroyed (at the end of the frame, or at once for DestroyImmediate);
//   OnQuit        when the program quits, before teardown.
// Contact hooks run after the physics step that found the contact, on the collider's object and on
// its body's object. Overrides of a framework class call the base first unless documented otherwise.
//
// The three per-frame hooks (OnUpdate, OnAfterFrame, OnPhysicsStep) are walked only for components
// whose type overrides them: Component's own versions are private and tell the engine, the first
// time one runs, that the component's type has none, so the frame's cost grows with the components
// that do work in it, not with every component in the scenes. They are private so that no override
// can call them as a base (that would take its own type off the walk).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collision2D;
class Collider2D;

// The per-frame hooks the engine walks a list of components for.
enum class FrameHook : uint8_t { Update, AfterFrame, PhysicsStep };
inline constexpr size_t FRAME_HOOKS = 3;

class Component : public Object {
  ENG_TYPE(Component, Object)

  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;
  const std::string& GetName() const override;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const { return tag() == t; }

  // The component's own switch. Disabling runs OnDisable; the object's activation is separate.
  bool enabled() const { return _enabled; }
  void SetEnabled(bool e);
  // Enabled, on an object active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // ---- routines: owned by this component; deactivating or destroying the object ends them ----
  // Runs the routine's first step synchronously, up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // ---- delayed calls by method name, on scaled game time; destruction cancels them ----
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float rate);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;
  bool isInvoking() const;

  // ---- hooks ----
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnQuit() {}
  virtual void OnCollisionEnter(const Collision2D&) {}
  virtual void OnCollisionExit(const Collision2D&) {}
  virtual void OnTriggerEnter(Collider2D&) {}
  virtual void OnTriggerStay(Collider2D&) {}
  virtual void OnTriggerExit(Collider2D&) {}

  void Fields(FieldVisitor& v);

 private:
  friend class GameObject;
  friend class Engine;
  virtual void OnUpdate();
  virtual void OnAfterFrame();
  virtual void OnPhysicsStep();
  // Where this component sits in the engine's walk of each per-frame hook (NOT_WALKED: nowhere).
  static constexpr size_t NOT_WALKED = static_cast<size_t>(-1);
  size_t _hookIndex[FRAME_HOOKS] = {NOT_WALKED, NOT_WALKED, NOT_WALKED};
  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _created = false;    // OnCreate has run
  bool _started = false;    // OnStart has run
  bool _enableRun = false;  // OnEnable ran without a matching OnDisable
  bool _startQueued = false;
  bool _destroying = false;
  bool _destroyHookRun = false;
  size_t _registryIndex = 0;
};

}  // namespace eng

#include "engine/core/GameObject.h"

namespace eng {
template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return _gameObject->GetComponentInParent<T>(includeInactive);
}
}  // namespace eng
