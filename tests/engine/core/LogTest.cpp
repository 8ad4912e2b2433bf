/*
 * Checks that a LogCapture keeps Debug lines with their level and finds them by whole text or
 * part.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

TEST(Log, CaptureRecordsLinesWithLevels) {
  eng::LogCapture capture;
  eng::Debug::Log("hello");
  eng::Debug::LogWarning("careful");
  eng::Debug::LogError("broken");
  ASSERT_EQ(capture.lines().size(), 3u);
  EXPECT_TRUE(capture.Contains("careful"));
  EXPECT_TRUE(capture.ContainsPart("rok"));
  EXPECT_EQ(capture.Count(eng::LogLevel::Error), 1);
}
