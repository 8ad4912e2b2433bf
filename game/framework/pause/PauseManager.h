#pragma once
// The scene's pause layers: pauses and resumes every registered Pauseable of a layer, or of all the
// layers in `allLayers`. Walks follow registration order. One per scene.
#include <vector>

#include "engine/core/Event.h"
#include "game/framework/pause/PauseLayer.h"
#include "game/framework/managers/StaticInstance.h"

class Pauseable;

class PauseManager : public StaticInstance<PauseManager> {
  ENG_TYPE(PauseManager, StaticInstance<PauseManager>)

  eng::Event<PauseLayer*> Paused;
  eng::Event<PauseLayer*> Resumed;
  std::vector<PauseLayer*> allLayers;

  void Fields(eng::FieldVisitor& v) {
    v("_testKey", _testKey);
    v("_defaultLayer", _defaultLayer);
    v("allLayers", allLayers);
  }

  // A layer already paused: nothing. Else marks it paused, raises Paused, then pauses each
  // registered component of the layer that is neither paused nor locked.
  void Pause(PauseLayer* layer);
  // A layer not paused: nothing. Else unmarks it, raises Resumed, then resumes each registered
  // component of the layer that is paused and not locked (also those paused by their own Pause()).
  void Resume(PauseLayer* layer);
  void TooglePause(PauseLayer* layer);
  bool IsPaused(PauseLayer* layer) const;
  PauseLayer* GetDefaultLayer() const { return _defaultLayer; }
  void SetDefaultLayer(PauseLayer* layer) { _defaultLayer = layer; }
  bool IsAllPaused() const { return _allPaused; }
  // Sets / clears the all-paused flag, then pauses / resumes each layer of allLayers in order.
  void PauseAll();
  void ResumeAll();
  // Registers (no duplicate test); a component joining a paused layer is paused at once.
  void Add(Pauseable* pauseable);
  // Removes the first registration of the component.
  void Remove(Pauseable* pauseable);
  size_t RegisteredCount() const;

  bool _allPaused = false;

 private:
  std::vector<eng::Ref<Pauseable>> _pauseables;
  int _testKey = 0;
  std::vector<PauseLayer*> _pausedLayers;
  PauseLayer* _defaultLayer = nullptr;
};
