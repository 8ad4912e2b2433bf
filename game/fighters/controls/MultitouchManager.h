#pragma once
// The game's one touch layer: a lazily created manager whose resolver turns the platform's touches,
// or the left mouse button, into finger records and events once per frame (its per-frame hook). It is
// not pause-aware: events keep coming while the game is paused; listeners decide what to ignore.
#include <memory>

#include "game/fighters/controls/MultitouchResolver.h"
#include "game/framework/managers/ManagerInstance.h"

class MultitouchManager : public ManagerInstance<MultitouchManager> {
  ENG_TYPE(MultitouchManager, ManagerInstance<MultitouchManager>)

  enum class Mode { Touch = 0, MouseButton = 1 };

  Mode _mode = Mode::MouseButton;

  void Fields(eng::FieldVisitor& v) { v("_mode", _mode); }

  // The base initialisation, then the resolver for `_mode`; any other mode leaves none.
  void InitManager() override;
  void OnUpdate() override;

  // nullptr when `_mode` named no resolver.
  MultitouchResolver* GetResolver() const { return _resolver.get(); }

 private:
  std::unique_ptr<MultitouchResolver> _resolver;
};

ENG_ENUM(MultitouchManager::Mode, {"Touch", 0}, {"MouseButton", 1})
