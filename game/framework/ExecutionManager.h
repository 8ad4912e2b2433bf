#pragma once
// Spreads actions over consecutive frames: each queued action runs in a frame of its own, the first
// one at once, inside ExecuteWhenReady. One per scene.
//
// The queue runs as a routine of this component, so while its object is inactive queued actions
// wait; when the object becomes active again the queue starts over where it was, never stuck.
#include <deque>
#include <exception>  // Routine.h uses std::terminate without including it
#include <functional>

#include "engine/core/Routine.h"
#include "game/framework/managers/StaticInstance.h"

class ExecutionManager : public StaticInstance<ExecutionManager> {
  ENG_TYPE(ExecutionManager, StaticInstance<ExecutionManager>)

  // Appends the action; when the queue is idle, starts it (the first action runs inside this call).
  void ExecuteWhenReady(std::function<void()> action);
  bool IsRunning() const { return _isRunning; }
  size_t Pending() const { return _actions.size(); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine RunQueue(uint64_t generation);
  std::deque<std::function<void()>> _actions;
  bool _isRunning = false;
  uint64_t _generation = 0;  // bumped when deactivation ends the running queue
};
