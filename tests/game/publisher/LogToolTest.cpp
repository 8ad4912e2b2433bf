/*
 * Checks the tag that LogTool puts before a message, and how its switch silences both its own
 * lines and, once Init is called, the engine's information lines.
 */
#include "game/publisher/LogTool.h"
#include "tests/game/publisher/PublisherTestSupport.h"

namespace {

using publishertest::PublisherTest;

TEST_F(PublisherTest, LogToolTagsTheLineWithTheCallersFileAndMethod) {
  struct Case {
    const char* path;
    const char* expected;
  };
  // The tag takes what follows the last slash and keeps an extension, so a path that ends in a
  // slash gives an empty name and "[_Start]".
  const Case cases[] = {
      {"game/modes/Rules", "[Rules_Start]:x"},
      {"/src/game/world/LevelSegment.cpp", "[LevelSegment.cpp_Start]:x"},
      {"Rules", "[Rules_Start]:x"},
      {"game/", "[_Start]:x"},
  };
  for (const auto& c : cases) {
    log.Clear();
    LogTool::Log("x", c.path, "Start");
    ASSERT_EQ(log.lines().size(), 1u) << c.path;
    EXPECT_EQ(log.lines()[0].text, c.expected);
    EXPECT_EQ(log.lines()[0].level, eng::LogLevel::Info);
  }
}

TEST_F(PublisherTest, WithTheSwitchOffNothingIsWrittenAndInitSilencesTheEngineInformationLines) {
  LogTool::logFlg = false;
  LogTool::Log("x", "Rules", "Start");
  eng::Debug::Log("still on");
  // The one line is the engine's: LogTool dropped its own, and the engine goes on writing until
  // Init applies the switch.
  EXPECT_EQ(log.lines().size(), 1u);
  LogTool::Init();
  eng::Debug::Log("silenced");
  EXPECT_EQ(log.lines().size(), 1u);
  // Failures are still reported.
  eng::Debug::LogWarning("warned");
  eng::Debug::LogError("failed");
  EXPECT_EQ(log.lines().size(), 3u);
  LogTool::logFlg = true;
  // Init has to run again after the switch is turned on, because the engine's information lines
  // follow the switch only through it.
  LogTool::Init();
  LogTool::Log("x", "Rules", "Start");
  EXPECT_TRUE(log.Contains("[Rules_Start]:x"));
}

TEST(LogToolSwitch, IsOnInDebugBuildsOnlyByDefault) {
#ifdef BRUMLO_DEBUG_BUILD
  EXPECT_TRUE(LogTool::DEFAULT_ON);
#else
  EXPECT_FALSE(LogTool::DEFAULT_ON);
#endif
}

}  // namespace
