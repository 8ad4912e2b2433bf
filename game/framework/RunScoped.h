#pragma once
// Static state of the game's singletons and caches belongs to one engine run: the program has one
// engine, each test makes its own. RunScoped<S> hands out an S that starts afresh (value-initialised)
// whenever a different engine has become current since it was last read, so a flag such as "the
// application is quitting" never leaks from one run into the next.
#include <cstdint>

#include "engine/core/Engine.h"

// The current engine's identity: unique for the process, 0 without an engine.
inline uint64_t CurrentRunId() {
  eng::Engine* e = eng::Engine::TryCurrent();
  return e && e->keptScene() ? e->keptScene()->instanceId() : 0;
}

template <class S>
class RunScoped {
 public:
  S& Get() {
    uint64_t run = CurrentRunId();
    if (run != _run) {
      _run = run;
      _state = S{};
    }
    return _state;
  }
  S* operator->() { return &Get(); }

 private:
  uint64_t _run = 0;
  S _state{};
};
