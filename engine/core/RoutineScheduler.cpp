#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/TimeState.h"

namespace eng {

namespace detail {
WaitState MakeSecondsWait(float seconds, bool realtime) {
  TimeState* t = TimeState::Current();
  double now = t ? (realtime ? t->unscaledTime : t->time) : 0;
  return WaitState{realtime ? WaitKind::Realtime : WaitKind::Seconds, now + seconds, 0, {}};
}
WaitState MakeNextFrameWait() {
  TimeState* t = TimeState::Current();
  return WaitState{WaitKind::NextFrame, 0, t ? t->frameCount : 0, {}};
}
}  // namespace detail

struct RoutineScheduler::Entry {
  uint64_t id;
  Component* owner;
  std::shared_ptr<ObjectLife> ownerLife;
  Routine::Handle root;
  Routine::Handle leaf;
  bool running = false;
  bool stopped = false;
  bool done = false;
  ~Entry() {
    // Destroying the root frame destroys the nested frames through the temporaries it owns.
    if (root) root.destroy();
  }
};

RoutineScheduler::RoutineScheduler(TimeState& time) : _time(time) {}
RoutineScheduler::~RoutineScheduler() = default;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  auto e = std::make_unique<Entry>();
  e->id = ++_nextId;
  e->owner = &owner;
  e->ownerLife = owner.life();
  e->root = routine.Release();
  e->leaf = e->root;
  Entry& ref = *e;
  _byOwner[&owner].push_back(&ref);
  _entries.push_back(std::move(e));
  Step(ref);  // the first step runs inside the start call
  RoutineHandle h{ref.id};
  Collect();
  return h;
}

void RoutineScheduler::Step(Entry& e) {
  ++_depth;
  e.running = true;
  Routine::Handle h = e.leaf;
  for (;;) {
    h.resume();
    if (e.stopped) break;
    if (!h.done()) {
      auto& p = h.promise();
      if (p.pendingChild) {  // a nested routine: run it next, inline
        h = std::exchange(p.pendingChild, {});
        continue;
      }
      e.leaf = h;
      break;
    }
    Routine::Handle parent = h.promise().parent;
    if (!parent) {
      e.done = true;
      ++_ended;
      break;
    }
    h = parent;  // the child finished: its caller goes on
  }
  e.running = false;
  --_depth;
}

bool RoutineScheduler::Ready(const Entry& e, RoutinePhase phase) const {
  const WaitState& w = e.leaf.promise().wait;
  switch (w.kind) {
    case WaitKind::None:
      return phase == RoutinePhase::Frame;
    case WaitKind::NextFrame:
      return phase == RoutinePhase::Frame && _time.frameCount > w.frame;
    case WaitKind::Seconds:
      return phase == RoutinePhase::Frame && _time.time >= w.until;
    case WaitKind::Realtime:
      return phase == RoutinePhase::Frame && _time.unscaledTime >= w.until;
    case WaitKind::PhysicsStep:
      return phase == RoutinePhase::PhysicsStep;
    case WaitKind::EndOfFrame:
      return phase == RoutinePhase::EndOfFrame;
    case WaitKind::Until:
      return phase == RoutinePhase::Frame && (!w.predicate || w.predicate());
  }
  return false;
}

void RoutineScheduler::Resume(RoutinePhase phase) {
  // Routines started during this pass wait for the next one.
  const size_t n = _entries.size();
  ++_depth;
  for (size_t i = 0; i < n && i < _entries.size(); ++i) {
    Entry& e = *_entries[i];
    if (e.done || e.stopped || e.running) continue;
    if (!e.ownerLife->alive) {
      MarkStopped(e);
      continue;
    }
    if (Ready(e, phase)) Step(e);
  }
  --_depth;
  Collect();
}

void RoutineScheduler::MarkStopped(Entry& e) {
  if (!e.done && !e.stopped) ++_ended;
  e.stopped = true;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  auto it = std::lower_bound(_entries.begin(), _entries.end(), handle.id,
                             [](const std::unique_ptr<Entry>& e, uint64_t id) { return e->id < id; });
  if (it != _entries.end() && (*it)->id == handle.id) MarkStopped(**it);
  Collect();
}

void RoutineScheduler::StopAll(const Component& owner) {
  auto it = _byOwner.find(&owner);
  if (it == _byOwner.end()) return;
  for (Entry* e : it->second) MarkStopped(*e);
  Collect();
}

void RoutineScheduler::StopAll() {
  for (auto& e : _entries) MarkStopped(*e);
  Collect();
}

void RoutineScheduler::Forget(const Entry& e) {
  auto it = _byOwner.find(e.owner);
  if (it == _byOwner.end()) return;
  std::vector<Entry*>& list = it->second;
  list.erase(std::find(list.begin(), list.end(), &e));
  if (list.empty()) _byOwner.erase(it);
}

void RoutineScheduler::Collect() {
  // Only Step runs routines, and it holds _depth up, so at depth 0 none is running; a running
  // routine that stopped itself is removed by the first Collect after it suspends.
  if (_depth > 0 || _ended == 0) return;
  const auto ended = [](const std::unique_ptr<Entry>& e) { return e->done || e->stopped; };
  // A routine that ended within its start call is usually the newest: no sweep for it.
  while (_ended > 0 && !_entries.empty() && ended(_entries.back())) {
    Forget(*_entries.back());
    _entries.pop_back();
    --_ended;
  }
  if (_ended == 0) return;
  for (const auto& e : _entries)
    if (ended(e)) Forget(*e);
  _entries.erase(std::remove_if(_entries.begin(), _entries.end(), ended), _entries.end());
  _ended = 0;
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(
      std::count_if(_entries.begin(), _entries.end(),
                    [](const std::unique_ptr<Entry>& e) { return !e->done && !e->stopped; }));
}

}  // namespace eng
