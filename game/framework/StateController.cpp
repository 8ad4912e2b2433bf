/*
 * Keeps two lists in step: _info holds entries with their flushability, _activeStates the bare
 * states that IsState searches. ChangeState and RemoveState edit both lists before they raise
 * OnStateChange, so a listener that queries the controller sees the finished result.
 */
#include "game/framework/StateController.h"

#include <algorithm>

void StateController::StateInfo::Fields(eng::FieldVisitor& v) {
  v("state", state);
  v("flushAble", flushAble);
}

void StateController::ChangeState(UIState state, bool flushOthers, bool flushable) {
  // The flush is silent, so a switch of states reaches listeners as one event, after the new state
  // is in.
  if (flushOthers) Flush();
  _info.push_back(StateInfo{state, flushable});
  _activeStates.push_back(state);
  OnStateChange();
}

void StateController::Flush() {
  for (auto it = _info.begin(); it != _info.end();) {
    if (!it->flushAble) {
      ++it;
      continue;
    }
    auto active = std::find(_activeStates.begin(), _activeStates.end(), it->state);
    // Erases one occurrence only. If IN_GAME was added once flushable and once not, one IN_GAME
    // stays active for the entry that is kept.
    if (active != _activeStates.end()) _activeStates.erase(active);
    it = _info.erase(it);
  }
}

void StateController::RemoveState(UIState state) {
  auto active = std::find(_activeStates.begin(), _activeStates.end(), state);
  if (active == _activeStates.end()) return;
  _activeStates.erase(active);
  auto entry = std::find_if(_info.begin(), _info.end(), [&](const StateInfo& i) { return i.state == state; });
  if (entry != _info.end()) _info.erase(entry);
  OnStateChange();
}

bool StateController::IsState(const std::vector<UIState>& states) const {
  for (UIState s : states)
    if (std::find(_activeStates.begin(), _activeStates.end(), s) != _activeStates.end()) return true;
  return false;
}

void StateController::OnCreate() {
  // The initial entry keeps its own flushability: an entry authored as not flushable survives the
  // first flush. Nothing can be flushed before it, so no flush comes first.
  ChangeState(_state.state, false, _state.flushAble);
  // Registered after the initial entry is in, so code that finds the controller through the
  // instance already sees that state.
  StaticInstance<StateController>::OnCreate();
}
