/*
 * Checks timers that keep nothing but a start time as text in the preferences. The tests move the
 * fixture's clock through `now` and compare the passed seconds or minutes; no real time has to
 * pass. Asking for the passed time is not a pure read, since it starts a timer that does not exist
 * yet.
 */
#include <gtest/gtest.h>

#include "engine/storage/DateText.h"
#include "engine/storage/Prefs.h"
#include "game/economy/PersistentTimers.h"
#include "game/support/EconomyFixture.h"

namespace {

using std::chrono::seconds;
using Timers = PersistentTimers;

struct PersistentTimersTest : test::EconomyFixture {};

TEST_F(PersistentTimersTest, FirstQuestionStartsTheTimerAndLaterOnesCountWholeUnits) {
  EXPECT_FALSE(Timers::TimerExists("pack"));
  EXPECT_EQ(Timers::GetPassedSeconds("pack"), 0);
  EXPECT_TRUE(Timers::TimerExists("pack"));
  EXPECT_EQ(eng::Prefs::GetString("pack"), eng::DateText::Format(now));  // the invariant form
  now += seconds(90);
  EXPECT_EQ(Timers::GetPassedSeconds("pack"), 90);
  EXPECT_EQ(Timers::GetPassedMinutes("pack"), 1);
  now += seconds(29);  // 119 s
  EXPECT_EQ(Timers::GetPassedMinutes("pack"), 1);
  now += seconds(1);
  EXPECT_EQ(Timers::GetPassedMinutes("pack"), 2);
  // The start is read back from the preferences, so the count goes on at 120 instead of beginning
  // again.
  Restart();
  EXPECT_EQ(Timers::GetPassedSeconds("pack"), 120);
}

TEST_F(PersistentTimersTest, SecondsTruncateBothEndsAndMinutesUseFullPrecision) {
  now += std::chrono::milliseconds(900);  // started at 10:00:00.9, stored as 10:00:00
  Timers::ResetTimer("t");
  EXPECT_TRUE(log.Contains("ResetTimer:t"));
  now += std::chrono::milliseconds(200);  // 10:00:01.1
  // Only 0.2 s have really passed, but both ends are cut to whole seconds first: 10:00:01 minus
  // 10:00:00 gives 1.
  EXPECT_EQ(Timers::GetPassedSeconds("t"), 1);
  now += seconds(58) + std::chrono::milliseconds(950);  // 10:01:00.05 after a start of 10:00:00
  // Measured from the stored 10:00:00, 60.05 s make one minute; from the real start at 10:00:00.9
  // it would be 59.15 s and still 0.
  EXPECT_EQ(Timers::GetPassedMinutes("t"), 1);
}

TEST_F(PersistentTimersTest, ClearedTimerRestartsAtZero) {
  // Called only to start the timer; the result does not matter.
  Timers::GetPassedSeconds("offer");
  now += seconds(500);
  Timers::ClearTimer("offer");
  EXPECT_FALSE(Timers::TimerExists("offer"));
  EXPECT_EQ(Timers::GetPassedSeconds("offer"), 0);
  now += seconds(5);
  EXPECT_EQ(Timers::GetPassedSeconds("offer"), 5);
}

TEST_F(PersistentTimersTest, ClockSetBackNeverGivesNegativeTimeAndKeepsTheStart) {
  Timers::GetPassedSeconds("offer");
  const std::string start = eng::Prefs::GetString("offer");
  now -= std::chrono::hours(3);
  EXPECT_EQ(Timers::GetPassedSeconds("offer"), 0);
  EXPECT_EQ(Timers::GetPassedMinutes("offer"), 0);
  // The start must not be rewritten while the clock is behind it, or the 61 s expected below would
  // be counted from the wrong moment.
  EXPECT_EQ(eng::Prefs::GetString("offer"), start);
  now += std::chrono::hours(3) + seconds(61);  // the clock is right again
  EXPECT_EQ(Timers::GetPassedSeconds("offer"), 61);
  EXPECT_EQ(Timers::GetPassedMinutes("offer"), 1);
}

TEST_F(PersistentTimersTest, OlderGeneralFormIsReadAndDamagedTextRestartsWithAWarning) {
  eng::Prefs::SetString("legacy", "6/15/2026 9:59:00 AM");
  EXPECT_EQ(Timers::GetPassedSeconds("legacy"), 60);
  EXPECT_EQ(Timers::GetPassedMinutes("legacy"), 1);
  eng::Prefs::SetString("broken", "yesterday-ish");
  // The unreadable text is replaced by a new start at the current time, which is why ten seconds
  // later the answer is 10.
  EXPECT_EQ(Timers::GetPassedSeconds("broken"), 0);
  EXPECT_TRUE(log.ContainsPart("'broken' cannot be read ('yesterday-ish')"));
  now += seconds(10);
  EXPECT_EQ(Timers::GetPassedSeconds("broken"), 10);
}

}  // namespace
