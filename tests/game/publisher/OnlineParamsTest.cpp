/*
 * Checks the two sources of online values behind VindleUtils: the JSON text pushed by the
 * publisher SDK and the configuration fetched from the statistics service. Both fall back to the
 * key's built-in default when they hold no value, while text that is present but not an int reads
 * as 0. The pushed data is set straight into static fields, which the fixture clears for each
 * test. The fetched data has to be served, requested with initOnlineConfig and given frames to
 * arrive before a read can see it.
 */
#include "game/publisher/StaticOnlineParams.h"
#include "game/publisher/VindleStatsBridge.h"
#include "game/publisher/VindleUtils.h"
#include "tests/game/publisher/PublisherTestSupport.h"

namespace {

using publishertest::PublisherTest;

TEST_F(PublisherTest, PushedExtraDataIsReadByTopLevelKeyWithTheDefaultOtherwise) {
  struct Case {
    const char* name;
    bool pushed;
    std::string json;
    std::string text;
    int number;
  };
  // The default of this key is 3, so 3 means the key was not found and 0 means it was found but
  // could not be read as an int. "soon" and 99999999999 therefore give 0, while " -2 " parses to
  // -2 although the string read keeps its blanks.
  const Case cases[] = {
      {"nothing pushed yet", false, "", "3", 3},
      {"a JSON string", true, R"({"revive_countdown_time":"5"})", "5", 5},
      {"a JSON number", true, R"({"revive_countdown_time":5})", "5", 5},
      {"the key only inside another member", true, R"({"other":"{\"revive_countdown_time\":9}"})", "3", 3},
      {"not a number", true, R"({"revive_countdown_time":"soon"})", "soon", 0},
      {"a negative number with blanks", true, R"({"revive_countdown_time":" -2 "})", " -2 ", -2},
      {"beyond int", true, R"({"revive_countdown_time":"99999999999"})", "99999999999", 0},
      {"not a JSON object", true, "revive_countdown_time=5", "3", 3},
      {"a JSON array", true, R"(["revive_countdown_time",5])", "3", 3},
  };
  for (const auto& c : cases) {
    VindleUtils::extraData = c.json;
    VindleUtils::getReceiveExtraData = c.pushed;
    log.Clear();
    EXPECT_EQ(VindleUtils::OnlindParametersStringByVindleSDK(StaticOnlineParams::revive_countdown_time),
              c.text)
        << c.name;
    // The int read is checked against the same data as the string read, so each row fixes how the
    // two relate.
    EXPECT_EQ(VindleUtils::OnlindParametersIntByVindleSDK(StaticOnlineParams::revive_countdown_time),
              c.number)
        << c.name;
  }
  // What each road says on the debug log.
  VindleUtils::getReceiveExtraData = false;
  log.Clear();
  VindleUtils::OnlindParametersStringByVindleSDK(StaticOnlineParams::cross_switch_main);
  EXPECT_TRUE(log.ContainsPart(
      "vindlesdk:VindleUtils.getReceiveExtraData=falsekey:cross_switch_main use default:off"));
  VindleUtils::getReceiveExtraData = true;
  VindleUtils::extraData = R"({"cross_switch_main":"on"})";
  EXPECT_EQ(VindleUtils::OnlindParametersStringByVindleSDK(StaticOnlineParams::cross_switch_main), "on");
  EXPECT_TRUE(
      log.ContainsPart("vindlesdk:get vindle sdk online param :key: cross_switch_main online value:on"));
  // Data has arrived here but lacks the key. That ends in the same default as no data at all, with
  // a different log line.
  VindleUtils::extraData = "{}";
  VindleUtils::OnlindParametersIntByVindleSDK(StaticOnlineParams::revive_countdown_time);
  EXPECT_TRUE(
      log.ContainsPart("vindlesdk:getReceiveExtraData don't have revive_countdown_time use default:3"));
  EXPECT_TRUE(log.ContainsPart("Vindle: OnlineParametersInt :3, key : revive_countdown_time"));
}

TEST_F(PublisherTest, OnlineConfigurationValuesFallBackToTheirDefaultsWhenEmpty) {
  // Before the statistics service's fetch has answered every key reads empty.
  EXPECT_EQ(VindleUtils::OnlineParametersInt(StaticOnlineParams::Advrecovery), 7);
  EXPECT_EQ(VindleUtils::OnlineParametersString(StaticOnlineParams::GET_MOREGAMES), "1");
  EXPECT_TRUE(log.ContainsPart("Vindle: online value is null, use default:1, key : getmoregames"));

  // Serving only sets what the next fetch will return; the values read stay as they were until
  // initOnlineConfig has asked and the frames have let the answer in.
  services.eventStats.ServeConfig(
      {{"Advrecovery", "x"}, {"getmoregames", "4"}, {"revive_countdown_time", ""}});
  VindleStatsBridge::initOnlineConfig();
  engine.RunFrames(2);
  log.Clear();
  // "x" is a value, so the default of 7 does not apply and the failed parse gives 0.
  EXPECT_EQ(VindleUtils::OnlineParametersInt(StaticOnlineParams::Advrecovery), 0);
  EXPECT_TRUE(
      log.ContainsPart("Vindle: OnlineParametersInt TryParse error use default:0, key : Advrecovery"));
  EXPECT_EQ(VindleUtils::OnlineParametersString(StaticOnlineParams::GET_MOREGAMES), "4");
  EXPECT_TRUE(log.ContainsPart("Vindle: OnlineParametersString:4, key : getmoregames"));
  // A key served with empty text counts as missing, so the default of 3 is used.
  EXPECT_EQ(VindleUtils::OnlineParametersInt(StaticOnlineParams::revive_countdown_time), 3);
  // Read on every call: a later fetch takes effect at the next read.
  services.eventStats.ServeConfig({{"Advrecovery", "12"}});
  VindleStatsBridge::initOnlineConfig();
  engine.RunFrames(2);
  EXPECT_EQ(VindleUtils::OnlineParametersInt(StaticOnlineParams::Advrecovery), 12);
}

}  // namespace
