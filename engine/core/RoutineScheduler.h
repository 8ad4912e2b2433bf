#pragma once
// Runs the routines of every component. Each routine is resumed only at the frame phase its
// current wait names; a routine whose owner died or was deactivated is ended at once (or, when it
// is the one running, right after it suspends).
//
// Costs: Start and StopAll(owner) do not grow with the number of other routines (an owner with no
// routines costs one look-up); Stop(handle) is logarithmic; ended routines are swept only when
// there are some.
#include <cstdint>
#include <memory>
#include <unordered_map>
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
  void MarkStopped(Entry& e);
  void Forget(const Entry& e);
  void Collect();

  TimeState& _time;
  std::vector<std::unique_ptr<Entry>> _entries;  // in start order, so in id order
  std::unordered_map<const Component*, std::vector<Entry*>> _byOwner;
  size_t _ended = 0;  // entries done or stopped and not yet collected
  uint64_t _nextId = 0;
  int _depth = 0;  // > 0 while resuming: entries are only marked, and collected afterwards
};

}  // namespace eng
