#pragma once
// A flag that, while set, makes the start, restart, purchase and overlay buttons refuse clicks.
// Buttons treat a scene without one as not blocked (IsGameBlocked). One per scene.
#include "engine/core/Event.h"
#include "game/framework/managers/StaticInstance.h"

class GameBlockingLogic : public StaticInstance<GameBlockingLogic> {
  ENG_TYPE(GameBlockingLogic, StaticInstance<GameBlockingLogic>)

  eng::Event<> Blocked;
  eng::Event<> UnBlocked;

  void Fields(eng::FieldVisitor& v) { v("_isBlocked", _isBlocked); }

  // Raises Blocked only when the flag was clear.
  void Block();
  // Raises UnBlocked only when the flag was set.
  void UnBlock();
  bool IsBlocked() const { return _isBlocked; }
  // The scene's flag, false when the scene has no GameBlockingLogic.
  static bool IsGameBlocked();

 private:
  bool _isBlocked = false;
};
