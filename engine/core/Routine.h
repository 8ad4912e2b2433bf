#pragma once
// Routines: C++20 coroutines owned by a component, resumed by the engine at the frame phase their
// current wait names. Write them as member functions or free functions that take their parameters
// by value; never as capturing lambdas (the captures die with the lambda object while the routine
// still runs).
//
//   eng::Routine Blink(int times) {
//     for (int i = 0; i < times; ++i) { Toggle(); co_await eng::WaitSeconds(0.1f); }
//     co_await Fade();  // a nested routine runs to its end before this one goes on
//   }
//   StartRoutine(Blink(3));
//
// Resumption never nests: the scheduler resumes the innermost routine and walks back up to its
// callers in a loop, so deep or long await chains use no extra stack.
#include <coroutine>
#include <exception>
#include <cstdint>
#include <functional>
#include <utility>

namespace eng {

enum class WaitKind {
  None,         // run on (used between nested steps)
  NextFrame,    // the next frame's routine phase
  Seconds,      // scaled game time; with time scale 0 it waits
  Realtime,     // unscaled time
  PhysicsStep,  // after the next physics step
  EndOfFrame,   // after drawing, this frame
  Until,        // every frame's routine phase until the predicate holds
};

struct WaitState {
  WaitKind kind = WaitKind::None;
  double until = 0;    // Seconds / Realtime: the clock value to reach
  uint64_t frame = 0;  // NextFrame: the frame it was asked in
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    std::coroutine_handle<promise_type> parent;
    std::coroutine_handle<promise_type> pendingChild;  // a nested routine to start
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _h(h) {}
  Routine(Routine&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (_h) _h.destroy();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (_h) _h.destroy();
  }

  bool valid() const { return static_cast<bool>(_h); }
  Handle Release() { return std::exchange(_h, {}); }

  // co_await on a routine runs it to its end (nested); the child frame lives in this temporary.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    bool await_suspend(Handle parent) noexcept {
      child.promise().parent = parent;
      parent.promise().pendingChild = child;
      parent.promise().wait = WaitState{};
      return true;
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() & noexcept { return Awaiter{_h}; }
  Awaiter operator co_await() && noexcept { return Awaiter{_h}; }

 private:
  Handle _h;
};

// Identifies a started routine; a handle to a finished or stopped routine is harmless.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
  WaitState state;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = std::move(state);
    return true;
  }
  void await_resume() const noexcept {}
};
WaitState MakeSecondsWait(float seconds, bool realtime);
WaitState MakeNextFrameWait();
}  // namespace detail

// The awaitables.
inline detail::WaitAwaiter NextFrame() {
  return {detail::MakeNextFrameWait()};
}
inline detail::WaitAwaiter WaitSeconds(float seconds) {
  return {detail::MakeSecondsWait(seconds, false)};
}
inline detail::WaitAwaiter WaitRealtime(float seconds) {
  return {detail::MakeSecondsWait(seconds, true)};
}
inline detail::WaitAwaiter WaitPhysicsStep() {
  return {WaitState{WaitKind::PhysicsStep, 0, 0, {}}};
}
inline detail::WaitAwaiter WaitEndOfFrame() {
  return {WaitState{WaitKind::EndOfFrame, 0, 0, {}}};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {WaitState{WaitKind::Until, 0, 0, std::move(predicate)}};
}
inline detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
  return WaitUntil([p = std::move(predicate)] { return !p(); });
}

}  // namespace eng
