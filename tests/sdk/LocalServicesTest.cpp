#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/LocalServices.h"
#include "sdk/Services.h"
#include "support/TempDir.h"

namespace {

// A line that is not valid JSON makes parse throw, which fails the test, so reading the file also
// checks its format. A missing file gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class LocalServicesTest : public ::testing::Test {
 protected:
  // The engine comes first so that it exists when the services attach to it and is still there
  // when they are destroyed.
  eng::Engine engine;
  test::TempDir dir{"brumlo-sdk"};
  eng::LogCapture log;
  sdk::LocalServices services{dir.Path()};
};

TEST_F(LocalServicesTest, InstallsItselfAndPumpsOncePerFrame) {
  EXPECT_EQ(sdk::Services::Analytics(), &services.analytics);
  EXPECT_EQ(sdk::Services::Publisher(), &services.publisher);
  // With a delay of 2, the first frame must deliver nothing and the second must deliver the event.
  // If the services were pumped twice in a frame, the first check would fail.
  services.eventStats.SetDelayFrames(2);
  services.eventStats.EventWithLabel("a", "x");
  engine.Frame();
  EXPECT_TRUE(services.eventStats.Delivered().empty());
  engine.Frame();
  ASSERT_EQ(services.eventStats.Delivered().size(), 1u);
  EXPECT_EQ(services.eventStats.Delivered()[0]["label"], "x");
}

TEST_F(LocalServicesTest, DeliveredCallsAreJsonLinesUnderTheDirectoryAndInMemory) {
  services.analytics.DesignEvent("early");  // before initialisation: waits for the service
  services.analytics.Initialize("1.2.3", std::string(40, 'a'), std::string(32, 'b'));
  services.analytics.DesignEvent("main:crosspromotion:click");
  services.analytics.ResourceEvent(sdk::ResourceFlow::Sink, "VindleCoin", 15, "spend", "spendCoin");
  engine.Frame();

  auto lines = ReadLines(dir.Path() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 4u);
  // The file and the in-memory list must agree in content and order, so the checks below on the
  // lines hold for both.
  EXPECT_EQ(lines, services.analytics.Delivered());
  // Compares the whole object, so any extra field, such as one holding a key, would make it fail.
  EXPECT_EQ(lines[0], (nlohmann::json{{"call", "initialize"}, {"build", "1.2.3"}}));  // keys never written
  EXPECT_EQ(lines[1]["name"], "early") << "an event sent while the service started is delivered after it";
  EXPECT_EQ(lines[2]["name"], "main:crosspromotion:click");
  EXPECT_EQ(lines[3]["flow"], "sink");
  EXPECT_EQ(lines[3]["amount"], 15);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

TEST_F(LocalServicesTest, AFailingServiceRefusesCallsWithAWarningAndRecoversWhenToldTo) {
  services.eventStats.SetFailing(true);
  services.eventStats.EventWithLabel("lost", "");
  // Failure is switched off before any frame has run, yet "lost" is still refused. The outcome is
  // therefore settled when the call is made, not when it would be delivered.
  services.eventStats.SetFailing(false);
  services.eventStats.EventWithLabel("kept", "");
  engine.Frame();
  ASSERT_EQ(services.eventStats.Refused().size(), 1u);
  EXPECT_EQ(services.eventStats.Refused()[0]["name"], "lost");
  ASSERT_EQ(services.eventStats.Delivered().size(), 1u);
  EXPECT_EQ(services.eventStats.Delivered()[0]["name"], "kept");
  EXPECT_TRUE(log.Contains("[sdk] event statistics: event refused (the service is failing)"));
}

TEST_F(LocalServicesTest, OnlineConfigurationArrivesAfterTheFetchOrNotAtAllWhenItFails) {
  services.eventStats.ServeConfig({{"Advrecovery", "5"}});
  services.eventStats.SetFailing(true);
  services.eventStats.StartOnlineConfig();
  engine.RunFrames(3);
  // An empty text stands for a parameter that has not arrived as well as for one that does not
  // exist. Three frames are more than the fetch would need, so the failure, not the delay,
  // explains it here.
  EXPECT_EQ(services.eventStats.ConfigParam("Advrecovery"), "");

  services.eventStats.SetFailing(false);
  // The failed fetch does not block a later one. With a delay of 2 the value is absent after the
  // first frame and present after the second.
  services.eventStats.SetDelayFrames(2);
  services.eventStats.StartOnlineConfig();
  engine.Frame();
  EXPECT_EQ(services.eventStats.ConfigParam("Advrecovery"), "");
  engine.Frame();
  EXPECT_EQ(services.eventStats.ConfigParam("Advrecovery"), "5");
  EXPECT_EQ(services.eventStats.ConfigParam("missing"), "");
}

TEST_F(LocalServicesTest, AttributionFiresOnceAndNeverWritesTokens) {
  sdk::AttributionInfo info;
  info.network = "Organic";
  // Set before the start, since the start is what leads to the callback.
  services.attribution.SetAttribution(info);
  int fired = 0;
  std::vector<std::string> serviceLog;
  sdk::AttributionConfig config;
  config.appToken = "abcdefghijkl";
  config.logCallback = [&](const std::string& m) { serviceLog.push_back(m); };
  config.attributionChanged = [&](const sdk::AttributionInfo& a) {
    ++fired;
    EXPECT_EQ(a.network, "Organic");
  };
  services.attribution.Start(config);
  services.attribution.Start(config);  // ignored, with a warning
  services.attribution.TrackEvent("tok123");
  engine.RunFrames(5);

  EXPECT_EQ(fired, 1);
  // The token can be read in memory, so tests can check which event was tracked, while the file
  // below must show a placeholder instead.
  EXPECT_EQ(services.attribution.Tokens(), std::vector<std::string>{"tok123"});
  std::ifstream in(dir.Path() / "attribution.jsonl");
  // Reads the whole file as one text, so a token would be found in any field or line.
  std::string file((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(file.find("tok123"), std::string::npos);
  EXPECT_EQ(file.find("abcdefghijkl"), std::string::npos);
  EXPECT_NE(file.find("[redacted]"), std::string::npos);
  // The callback given in the configuration is another way out for the app token, so its messages
  // are searched too.
  for (const auto& line : serviceLog) EXPECT_EQ(line.find("abcdefghijkl"), std::string::npos) << line;
  EXPECT_TRUE(log.ContainsPart("already started"));
}

TEST_F(LocalServicesTest, WithoutADirectoryRecordsStayInMemory) {
  // A second set of services beside the fixture's, given an empty path. One engine frame delivers
  // its event as well.
  sdk::LocalServices memoryOnly{std::filesystem::path()};
  memoryOnly.eventStats.EventWithLabel("e", "");
  engine.Frame();
  EXPECT_EQ(memoryOnly.eventStats.Delivered().size(), 1u);
  // The fixture's own event statistics received no call, so a file here could only have come from
  // the wrong directory being used.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "eventstats.jsonl"));
}

}  // namespace
