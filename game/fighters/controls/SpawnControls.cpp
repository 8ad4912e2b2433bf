/*
 * Fills a list of scheme copies at creation, which callers then empty one at a time through
 * GetAvailableControls().
 */
#include "game/fighters/controls/SpawnControls.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void SpawnControls::OnCreate() {
  for (int i = 1; i <= _amount; ++i) {
    const ControlType* type = _forced;
    // The player's choice is consulted only when no type is forced.
    if (!type && _settings && _settings->mainControls) type = _settings->mainControls->GetActiveControlType();
    if (!type || !type->controls) {
      eng::Debug::LogError("SpawnControls on " + gameObject().name +
                           " has no control type with a controls template to create");
      return;
    }
    eng::GameObject* copy = eng::Instantiate(type->controls->gameObject());
    if (!eng::IsAlive(copy)) return;
    copy->name = "Controls" + std::to_string(i);
    _controls.emplace_back(copy->GetComponent<Controls>());
  }
}

CornerTouch* SpawnControls::GetAvailableControls() {
  while (!_controls.empty()) {
    // Copied before the erase, which would invalidate a reference to the front element.
    eng::Ref<Controls> first = _controls.front();
    _controls.erase(_controls.begin());
    // An empty entry or a scheme that is not a CornerTouch is dropped for good and the search goes
    // on.
    if (auto* corner = dynamic_cast<CornerTouch*>(first.Get())) return corner;
  }
  return nullptr;
}
