/*
 * Gives components their shared behaviour by forwarding to their game object and to the current
 * engine. Names, tags and transforms come from the object, while routines and delayed invokes are
 * handed to the engine with this component as their owner. Without a current engine these requests
 * do nothing, and queries about invokes answer false.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"

namespace eng {

Component::~Component() = default;

// Reached only for a type without its own hook (they are private: no override calls them).
void Component::OnUpdate() {
  // The base body asks the engine to skip this hook for this component, as there is nothing to
  // run.
  if (Engine* engine = Engine::TryCurrent()) engine->SkipFrameHook(*this, FrameHook::Update);
}
void Component::OnAfterFrame() {
  if (Engine* engine = Engine::TryCurrent()) engine->SkipFrameHook(*this, FrameHook::AfterFrame);
}
void Component::OnPhysicsStep() {
  if (Engine* engine = Engine::TryCurrent()) engine->SkipFrameHook(*this, FrameHook::PhysicsStep);
}

// Needs an attached game object: the pointer is not checked here, nor in GetName or tag.
Transform& Component::transform() const {
  return _gameObject->transform();
}
const std::string& Component::GetName() const {
  return _gameObject->name;
}
const std::string& Component::tag() const {
  return _gameObject->tag;
}

void Component::Fields(FieldVisitor& v) {
  // The visitor gets the flag itself, so a value written through it bypasses SetEnabled and its
  // engine sync.
  v("enabled", _enabled);
}

void Component::SetEnabled(bool e) {
  if (_enabled == e) return;
  // Stored before the sync, so code reached from there reads the new state. Outside a scene only
  // the flag changes.
  _enabled = e;
  if (_gameObject && _gameObject->_inScene)
    if (Engine* engine = Engine::TryCurrent()) engine->SyncComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return _enabled && _gameObject && _gameObject->_activeInHierarchy && !_destroying &&
         !_gameObject->_destroying && isAlive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  Engine* e = Engine::TryCurrent();
  // The component's own enabled flag is not tested, so a disabled component on an active object
  // can start routines.
  if (!e || !isAlive() || !_gameObject->_activeInHierarchy) {
    // As a routine on an inactive object would never run, it is refused.
    Debug::LogWarning("A routine cannot be started on " + GetName() +
                      ": the object is inactive or destroyed");
    return {};
  }
  return e->routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (Engine* e = Engine::TryCurrent()) e->routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (Engine* e = Engine::TryCurrent()) e->routines().StopAll(*this);
}

void Component::Invoke(const std::string& method, float delay) {
  // A rate of 0 marks a single call; InvokeRepeating passes its own rate through the same
  // function.
  if (Engine* e = Engine::TryCurrent()) e->AddInvoke(*this, method, delay, 0);
}
void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
  if (Engine* e = Engine::TryCurrent()) e->AddInvoke(*this, method, delay, rate);
}
void Component::CancelInvoke(const std::string& method) {
  // A pointer to the name limits the cancel to that method; the overload without a name passes
  // null to cover them all. The two queries below use the same convention.
  if (Engine* e = Engine::TryCurrent()) e->CancelInvokes(*this, &method);
}
void Component::CancelInvoke() {
  if (Engine* e = Engine::TryCurrent()) e->CancelInvokes(*this, nullptr);
}
bool Component::IsInvoking(const std::string& method) const {
  Engine* e = Engine::TryCurrent();
  return e && e->HasInvoke(*this, &method);
}
bool Component::isInvoking() const {
  Engine* e = Engine::TryCurrent();
  return e && e->HasInvoke(*this, nullptr);
}

}  // namespace eng
