#pragma once
// Timers that measure real time across restarts. Each timer keeps its start date as text in the
// local preference store under the timer id itself (no prefix), in the invariant date form of
// eng::DateText, so a change of the system's language never makes it unreadable; dates written in
// the older general form are still read. A timer that was never started (key missing or empty)
// starts the first time it is asked about. Main thread only.
#include <chrono>
#include <functional>
#include <string>

class PersistentTimers {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using NowSource = std::function<TimePoint()>;

  // Writes "ResetTimer:" + id to the debug log, then stores now: the timer restarts at 0.
  static void ResetTimer(const std::string& id);
  // Stores the empty text: the next question starts the timer again.
  static void ClearTimer(const std::string& id);
  static bool TimerExists(const std::string& id);
  // Whole seconds since the start, both ends taken at whole seconds, truncated. Starts the timer
  // (answering 0) when it has not started. Never negative: with the clock set back before the
  // start date the answer is 0 until the clock passes the start again; the start stays as stored.
  // A stored text that cannot be read as a date restarts the timer, with a warning naming it.
  static int GetPassedSeconds(const std::string& id);
  // Whole minutes since the start, measured from now at full precision, truncated; the same rules.
  static int GetPassedMinutes(const std::string& id);

  // The clock the timers read; nullptr restores the system clock. For tests and tools.
  static void SetNowSource(NowSource now);
  static TimePoint Now();

 private:
  // The start of timer id, starting it at now when it has not started or cannot be read.
  static TimePoint StartOf(const std::string& id, TimePoint now, bool useCache);
  static inline std::string _oldParsedDateStr;
  static inline TimePoint _oldParsedDate = TimePoint::min();
};
