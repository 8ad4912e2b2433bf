/*
 * Keeps one flag and raises an event only when it flips. Calls do not nest: one UnBlock undoes any
 * number of Blocks. The flag changes before the event, so subscribers read the new state.
 */
#include "game/framework/GameBlockingLogic.h"

void GameBlockingLogic::Block() {
  if (_isBlocked) return;
  _isBlocked = true;
  Blocked();
}

void GameBlockingLogic::UnBlock() {
  if (!_isBlocked) return;
  _isBlocked = false;
  UnBlocked();
}

bool GameBlockingLogic::IsGameBlocked() {
  GameBlockingLogic* logic = script();
  return logic && logic->IsBlocked();
}
