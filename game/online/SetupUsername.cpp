/*
 * Works as a chain of two manager events. A loaded profile without a display name leads to
 * SetDisplayName, and the update event that follows ends the object. A profile that already has a
 * name ends it at once.
 */
#include "game/online/SetupUsername.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "game/online/BackendManager.h"

void SetupUsername::Fields(eng::FieldVisitor& v) {
  v("_first", _first);
  v("_last", _last);
}

void SetupUsername::OnCreate() {
  eng::DontDestroyOnLoad(&gameObject());
}

void SetupUsername::OnStart() {
  if (BackendManager* manager = BackendManager::script())
    manager->PlayerProfileLoaded.Add(this, &SetupUsername::OnPlayerProfileLoaded);
}

void SetupUsername::OnDestroy() {
  if (!BackendManager::HasInstance()) return;
  BackendManager* manager = BackendManager::script();
  manager->PlayerProfileLoaded.Remove(this, &SetupUsername::OnPlayerProfileLoaded);
  // This handler is added only once a name has been requested, so the removal also runs when it
  // was never added.
  manager->onDisplayNameUpdated.Remove(this, &SetupUsername::OnDisplayNameUpdated);
}

std::string SetupUsername::MakeName() const {
  // With an empty list there would be no valid index to draw below.
  if (_first.empty() || _last.empty()) return {};
  // Relies on the integer Range leaving out its upper bound: with the 30 default first words the
  // index runs from 0 to 29.
  const std::string& first =
      _first[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(_first.size())))];
  const std::string& last = _last[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(_last.size())))];
  return first + " " + last;
}

void SetupUsername::OnPlayerProfileLoaded() {
  BackendManager* manager = BackendManager::script();
  if (!manager) return;
  if (!manager->GetPlayerProfile().displayName.empty()) {
    eng::Destroy(&gameObject());
    return;
  }
  std::string name = MakeName();
  if (name.empty()) {
    eng::Debug::LogError("SetupUsername: _first and _last need a word each; no name is given");
    return;
  }
  // Once per attempt, however many attempts a refused name causes.
  manager->onDisplayNameUpdated.Remove(this, &SetupUsername::OnDisplayNameUpdated);
  // Subscribed before the request, so an update raised during SetDisplayName itself is not missed.
  manager->onDisplayNameUpdated.Add(this, &SetupUsername::OnDisplayNameUpdated);
  manager->SetDisplayName(name);
}

void SetupUsername::OnDisplayNameUpdated() {
  eng::Destroy(&gameObject());
}
