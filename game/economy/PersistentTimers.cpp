/*
 * Measures elapsed time from a start date kept as text in the preferences under the timer's id.
 * Asking for the passed time of a timer without a readable date starts it, so these questions can
 * write. The present comes from Now(), which a replacement source can override. The last date
 * parsed for the minutes question is cached together with its text.
 */
#include "game/economy/PersistentTimers.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/DateText.h"
#include "engine/storage/Prefs.h"

namespace {

// A function-local static is built on first use, so it does not depend on the order in which
// globals are initialised.
PersistentTimers::NowSource& NowOverride() {
  static PersistentTimers::NowSource now;
  return now;
}

// Whole units between two points, rounded down: 119 seconds are 1 minute. A start in the future,
// as after the clock is set back, gives 0, and a count too large for int gives the largest int.
template <class Duration>
int NonNegativeCount(PersistentTimers::TimePoint from, PersistentTimers::TimePoint to) {
  if (to <= from) return 0;
  const auto count = std::chrono::duration_cast<Duration>(to - from).count();
  return count > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(count);
}

}  // namespace

void PersistentTimers::SetNowSource(NowSource now) {
  NowOverride() = std::move(now);
}

PersistentTimers::TimePoint PersistentTimers::Now() {
  return NowOverride() ? NowOverride()() : std::chrono::system_clock::now();
}

void PersistentTimers::ResetTimer(const std::string& id) {
  eng::Debug::Log("ResetTimer:" + id);
  eng::Prefs::SetString(id, eng::DateText::Format(Now()));
}

void PersistentTimers::ClearTimer(const std::string& id) {
  eng::Prefs::SetString(id, "");
}

bool PersistentTimers::TimerExists(const std::string& id) {
  return !eng::Prefs::GetString(id, "").empty();
}

PersistentTimers::TimePoint PersistentTimers::StartOf(const std::string& id, TimePoint now, bool useCache) {
  const std::string stored = eng::Prefs::GetString(id, "");
  if (!stored.empty()) {
    // The cache is keyed by the text, not the id: a changed date misses it, and timers with equal
    // text can share it.
    if (useCache && stored == _oldParsedDateStr) return _oldParsedDate;
    if (auto parsed = eng::DateText::Parse(stored)) {
      if (useCache) {
        _oldParsedDateStr = stored;
        _oldParsedDate = *parsed;
      }
      return *parsed;
    }
    eng::Debug::LogWarning("The start date of the timer '" + id + "' cannot be read ('" + stored +
                           "'); the timer starts again now");
  }
  const std::string nowText = eng::DateText::Format(now);
  eng::Prefs::SetString(id, nowText);
  // Read back so that the start is the stored whole second, exactly as a later question sees it.
  return eng::DateText::Parse(nowText).value_or(std::chrono::floor<std::chrono::seconds>(now));
}

int PersistentTimers::GetPassedSeconds(const std::string& id) {
  // Both ends at whole seconds: the present also goes through its text.
  const TimePoint now = Now();
  const TimePoint nowWhole = eng::DateText::Parse(eng::DateText::Format(now))
                                 .value_or(std::chrono::floor<std::chrono::seconds>(now));
  // Passing false parses the stored text each time and leaves the cached date of the minutes
  // question alone.
  return NonNegativeCount<std::chrono::seconds>(StartOf(id, now, false), nowWhole);
}

int PersistentTimers::GetPassedMinutes(const std::string& id) {
  const TimePoint now = Now();
  return NonNegativeCount<std::chrono::minutes>(StartOf(id, now, true), now);
}
