/*
 * Checks how long each frame waits by handing NextWait made-up clock times in seconds, so the
 * waits need not be slept through.
 */
#include <gtest/gtest.h>

#include "engine/render/FramePacer.h"

using eng::FramePacer;

TEST(FramePacer, WaitsOnlyForAPacedWindowedRun) {
  struct Case {
    const char* name;
    eng::FrameRateSettings settings;
    bool headless;
    double frameSeconds;
    bool paced;
  };
  const Case cases[] = {
      {"headless never waits", {60, 0}, true, 1.0 / 60, false},
      {"platform default", {-1, 0}, false, 1.0 / 30, false},
      {"vsync waits for the display instead", {60, 1}, false, 1.0 / 60, false},
      {"target 50", {50, 0}, false, 0.02, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FramePacer pacer(c.settings, c.headless);
    EXPECT_DOUBLE_EQ(pacer.frameSeconds(), c.frameSeconds);
    EXPECT_EQ(pacer.NextWait(10.0), 0.0);  // the first frame starts at once
    // At 50 frames a second the call at 10.0 sets the next due time to 10.02, so 10.005 leaves
    // 0.015 to wait.
    double wait = pacer.NextWait(10.005);
    if (c.paced) {
      EXPECT_NEAR(wait, 0.015, 1e-9);
    } else {
      EXPECT_EQ(wait, 0.0);
    }
    pacer.WaitForNextFrame();  // returns promptly in every case here
  }
}

TEST(FramePacer, ALateFrameRestartsTheSchedule) {
  FramePacer pacer({50, 0}, false);
  pacer.NextWait(0);                                // due at 0.02
  EXPECT_NEAR(pacer.NextWait(0.019), 0.001, 1e-9);  // next due at 0.04
  EXPECT_EQ(pacer.NextWait(0.5), 0.0);              // far behind: no burst of catch-up frames
  // The late call at 0.5 counts as a fresh start, so the next frame is due at 0.52, not at 0.06.
  EXPECT_NEAR(pacer.NextWait(0.51), 0.01, 1e-9);
}
