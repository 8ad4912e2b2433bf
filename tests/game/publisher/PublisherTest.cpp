/*
 * Checks the text that LogTool, VindleAnalyticsManager and EventTool write to the log, with a bare
 * engine and without starting the adapter or any service. The first argument of an event call is a
 * set of target bits, and each target joins the name parts in its own way, so the captured lines
 * show which targets were reached and with what name.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/VindleAnalyticsManager.h"

namespace {

TEST(LogToolTest, TagsWithTheCallersFileAndMember) {
  eng::LogCapture log;
  LogTool::Log("x", "Assets/Scripts/Rules", "Start");
  EXPECT_TRUE(log.Contains("[Rules_Start]:x"));
  LogTool::logFlg = false;
  LogTool::Log("y", "Rules", "Start");
  LogTool::logFlg = true;
  // Only "x" was written; "y" was logged while the switch was off.
  EXPECT_EQ(log.Lines().size(), 1u);
}

struct AnalyticsTest : ::testing::Test {
  eng::Engine engine;
  eng::LogCapture log;
  static std::string Line(const char* member, const std::string& text) {
    return std::string("[VindleAnalyticsManager.cpp_") + member + "]:" + text;
  }
};

TEST_F(AnalyticsTest, DesignEventsJoinTheirPartsPerTarget) {
  // Joining stops at the first empty part, so "c" is dropped and the name is just "a".
  VindleAnalyticsManager::DesignEvent(1, "a", "", "c");
  EXPECT_TRUE(log.Contains(Line("DesignEvent", "a")));
  // Bit 1 joins the parts with colons and bit 2 with underscores. The bit 2 line is the name, a
  // blank and the label, so an empty label leaves the blank at the end.
  VindleAnalyticsManager::DesignEvent(1 | 2, "User_Processes", "pending", "impression");
  EXPECT_TRUE(log.Contains(Line("DesignEvent", "User_Processes:pending:impression")));
  EXPECT_TRUE(log.Contains(Line("EventWithLabel", "User_Processes_pending_impression ")));
  log.Clear();
  VindleAnalyticsManager::DesignEvent(16, "a", "b", "c");  // cloud analytics sends nothing
  EXPECT_TRUE(log.Lines().empty());
  VindleAnalyticsManager::DesignEvent(4, "a", "b", "c");
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

TEST_F(AnalyticsTest, StatisticsNamesMustStayUnderFortyCharacters) {
  std::string first(13, 'a'), second(12, 'b'), third(12, 'c');  // 13 + 1 + 12 + 1 + 12 = 39
  VindleAnalyticsManager::DesignEvent(2, first, second, third);
  EXPECT_TRUE(log.Contains(Line("EventWithLabel", first + "_" + second + "_" + third + " ")));
  log.Clear();
  // One more letter makes 14 + 1 + 12 + 1 + 12 = 40, which is already too long: the event is
  // dropped, not cut short.
  VindleAnalyticsManager::DesignEvent(2, first + "a", second, third);  // 40
  EXPECT_FALSE(log.ContainsPart("EventWithLabel"));
}

TEST_F(AnalyticsTest, LogEventRoutesAndEventToolUsesAnalyticsAndCloud) {
  // 19 is 16 + 2 + 1. Target 2 keeps name and label apart, target 1 runs them together, and 16
  // writes nothing.
  VindleAnalyticsManager::Instance()->LogEvent(19, "getmoregames_click", "red");
  EXPECT_TRUE(log.Contains(Line("EventWithLabel", "getmoregames_click red")));
  EXPECT_TRUE(log.Contains(Line("DesignEvent", "getmoregames_clickred")));
  log.Clear();
  EventTool::LogEvent("pending_show", "");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, Line("DesignEvent", "pending_show"));
  auto* manager = VindleAnalyticsManager::Instance();
  EXPECT_EQ(manager->gameObject().name, "VindleAnalyticsManager");
  EXPECT_EQ(manager->gameObject().scene(), engine.KeptScene());
  // An empty first part leaves nothing to join, so there is no name at all and not an empty
  // string.
  EXPECT_EQ(VindleAnalyticsManager::GetString(":", "", "b", "c"), std::nullopt);
}

}  // namespace
