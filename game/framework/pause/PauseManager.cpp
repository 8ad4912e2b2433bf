/*
 * Keeps the list of paused layers and passes every change on to the registered components. Pause
 * and Resume change the list first, raise the event, then walk the components. The toggles and the
 * all-layer calls go through these two, so they follow the same rules.
 */
#include "game/framework/pause/PauseManager.h"

#include <algorithm>

#include "game/framework/pause/Pauseable.h"

void PauseManager::Pause(PauseLayer* layer) {
  if (IsPaused(layer)) return;
  // Marked before the event and the walk, so a listener that pauses the same layer again returns
  // at the test above instead of recursing.
  _pausedLayers.push_back(layer);
  Paused(layer);
  // A snapshot: HandlePause must not register, but a handler may still destroy things.
  std::vector<eng::Ref<Pauseable>> walk = _pauseables;
  for (auto& ref : walk) {
    Pauseable* p = ref.Get();
    // The ref is read at its turn, so a component destroyed earlier in the walk is skipped. A
    // locked one keeps its state and is not revisited when it unlocks.
    if (p && p->layer == layer && !p->IsPaused() && !p->IsLocked()) p->EnterPause();
  }
}

void PauseManager::Resume(PauseLayer* layer) {
  auto it = std::find(_pausedLayers.begin(), _pausedLayers.end(), layer);
  if (it == _pausedLayers.end()) return;
  _pausedLayers.erase(it);
  Resumed(layer);
  std::vector<eng::Ref<Pauseable>> walk = _pauseables;
  for (auto& ref : walk) {
    Pauseable* p = ref.Get();
    if (p && p->layer == layer && p->IsPaused() && !p->IsLocked()) p->LeavePause();
  }
}

void PauseManager::TooglePause(PauseLayer* layer) {
  if (IsPaused(layer))
    Resume(layer);
  else
    Pause(layer);
}

bool PauseManager::IsPaused(PauseLayer* layer) const {
  return std::find(_pausedLayers.begin(), _pausedLayers.end(), layer) != _pausedLayers.end();
}

void PauseManager::PauseAll() {
  _allPaused = true;
  // Iterates over a copy, so a Paused listener may change allLayers without invalidating the loop.
  for (PauseLayer* layer : std::vector<PauseLayer*>(allLayers)) Pause(layer);
}

void PauseManager::ResumeAll() {
  _allPaused = false;
  for (PauseLayer* layer : std::vector<PauseLayer*>(allLayers)) Resume(layer);
}

void PauseManager::Add(Pauseable* pauseable) {
  if (!eng::IsAlive(pauseable)) return;
  _pauseables.emplace_back(pauseable);
  if (IsPaused(pauseable->layer) && !pauseable->IsPaused() && !pauseable->IsLocked()) pauseable->EnterPause();
}

void PauseManager::Remove(Pauseable* pauseable) {
  // Compared by address: the component may already count as destroyed when it unregisters.
  auto it = std::find_if(_pauseables.begin(), _pauseables.end(),
                         [&](const eng::Ref<Pauseable>& r) { return r.raw() == pauseable; });
  if (it != _pauseables.end()) _pauseables.erase(it);
  // Entries of components destroyed without unregistering are dropped too.
  std::erase_if(_pauseables, [](const eng::Ref<Pauseable>& r) { return !r; });
}

// Counts live entries only, as destroyed components can stay in the list until the next Remove.
size_t PauseManager::RegisteredCount() const {
  return static_cast<size_t>(
      std::count_if(_pauseables.begin(), _pauseables.end(),
                    [](const eng::Ref<Pauseable>& r) { return static_cast<bool>(r); }));
}
