#pragma once
// Runs the routines of every component. Each routine is resumed only at the frame phase its
// current wait names; a routine whose owner died or was deactivated is ended at once (or, when it
// is the one running, right after it suspends).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace eng {

class Component;
struct TimeState;

enum class RoutinePhase { Frame, PhysicsStep, EndOfFrame };

class RoutineScheduler {
 public:
  explicit RoutineScheduler(TimeState& time);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  void StopAll();
  // Resumes every routine whose wait is over at this phase.
  void Resume(RoutinePhase phase);
  size_t count() const;

 private:
  struct Entry;
  void Step(Entry& e);
  bool Ready(const Entry& e, RoutinePhase phase) const;
  void Collect();

  TimeState& _time;
  std::vector<std::unique_ptr<Entry>> _entries;
  uint64_t _nextId = 0;
  int _depth = 0;  // > 0 while resuming: entries are only marked, and collected afterwards
};

}  // namespace eng
