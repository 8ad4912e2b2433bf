#include "game/framework/ExecutionManager.h"

#include "engine/core/GameObject.h"

void ExecutionManager::ExecuteWhenReady(std::function<void()> action) {
  _actions.push_back(std::move(action));
  // An inactive object cannot run routines: the actions wait for OnEnable.
  if (!_isRunning && isActiveAndEnabled()) StartRoutine(RunQueue(_generation));
}

void ExecutionManager::OnEnable() {
  if (!_isRunning && !_actions.empty()) StartRoutine(RunQueue(_generation));
}

void ExecutionManager::OnDisable() {
  // Deactivation ends the routine without letting it clear the flag; clear it here so the queue
  // restarts on the next activation or the next ExecuteWhenReady. The ended routine may still be
  // inside an action; its generation no longer matches, so it touches nothing once it returns.
  ++_generation;
  _isRunning = false;
}

eng::Routine ExecutionManager::RunQueue(uint64_t generation) {
  _isRunning = true;
  while (generation == _generation && !_actions.empty()) {
    std::function<void()> action = std::move(_actions.front());
    _actions.pop_front();
    if (action) action();
    if (generation != _generation) co_return;
    co_await eng::NextFrame();
  }
  if (generation == _generation) _isRunning = false;
}
