/*
 * Answers the static time queries from the current engine's TimeState, or from a shared fallback
 * when none is installed. Values are looked up on each call, so a setter affects only the state
 * current at that moment.
 */
#include "engine/core/Time.h"

#include <chrono>

#include "engine/core/TimeState.h"

namespace eng {
namespace {
TimeState& S() {
  static TimeState fallback;  // used when no engine runs (plain unit tests)
  TimeState* t = TimeState::Current();
  return t ? *t : fallback;
}
}  // namespace

// Returns the pointer by reference, so assigning through it installs or clears the current state.
TimeState*& TimeState::Current() {
  static TimeState* current = nullptr;
  return current;
}

double RealClock::now() {
  using namespace std::chrono;
  // The origin is fixed by the first call, so readings count from then.
  static const auto origin = steady_clock::now();
  return duration<double>(steady_clock::now() - origin).count();
}

float Time::deltaTime() {
  return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime;
}
float Time::unscaledDeltaTime() {
  return S().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
  return S().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
  if (seconds > 0) S().fixedDeltaTime = seconds;
}
float Time::time() {
  return static_cast<float>(S().inFixedStep ? S().fixedTime : S().time);
}
float Time::unscaledTime() {
  return static_cast<float>(S().unscaledTime);
}
float Time::timeSinceLevelLoad() {
  // Subtracted as doubles before narrowing, which keeps small differences exact late in a long
  // run.
  return static_cast<float>(S().time - S().levelLoadTime);
}
float Time::fixedTime() {
  return static_cast<float>(S().fixedTime);
}
uint64_t Time::frameCount() {
  return S().frameCount;
}
float Time::timeScale() {
  return S().timeScale;
}
void Time::SetTimeScale(float scale) {
  S().timeScale = scale > 0 ? scale : 0;
}
float Time::maximumDeltaTime() {
  return S().maximumDeltaTime;
}
void Time::SetMaximumDeltaTime(float seconds) {
  if (seconds > 0) S().maximumDeltaTime = seconds;
}
bool Time::inFixedTimeStep() {
  return S().inFixedStep;
}

}  // namespace eng
