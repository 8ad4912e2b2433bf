/*
 * Checks where a game event ends up. A test calls the analytics manager or one of the helpers
 * around it, and Collect() then gathers what reached analytics, event statistics, the publisher
 * SDK and attribution into one Sent value that is compared whole, so a stray event on another
 * target fails too. The routing tests begin with the publisher layer already started, while the
 * start-up tests call Init() themselves because that start is what they examine. Table cases share
 * one fixture, so each begins with Forget(). Services deliver over engine frames, which is why
 * tests that read a service directly run some frames first.
 */
#include <fstream>

#include "game/publisher/EventTool.h"
#include "game/publisher/ResourceEvent.h"
#include "game/publisher/StateEvent.h"
#include "game/publisher/StatsLifecycleCallback.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"
#include "game/ui/buttons/UIButton.h"
#include "tests/game/publisher/PublisherTestSupport.h"

// A button whose clicks do nothing else.
class StateEventTestButton : public UIButton {
  ENG_TYPE(StateEventTestButton, UIButton)
  void ClickAction() override {}
};

namespace {

using publishertest::Lines;
using publishertest::PublisherTest;
using publishertest::Sent;
using Part = VindleAnalyticsManager::Part;

class RoutingTest : public PublisherTest {
 protected:
  void SetUp() override { StartPublisher(); }
};

// A gap ends the join instead of being skipped: "a", "", "c" gives "a", not "a-c". Null and empty
// count the same here. When the first part is the gap the result is null rather than empty text,
// so a caller can tell that there is no name at all.
TEST(GetString, JoinsUpToTheFirstMissingOrEmptyPart) {
  struct Case {
    Part a, b, c;
    Part expected;
  };
  const Case cases[] = {
      {"a", "b", "c", "a-b-c"},        {"a", "b", "", "a-b"},        {"a", "", "c", "a"},
      {"a", std::nullopt, "c", "a"},   {"", "b", "c", std::nullopt}, {std::nullopt, "b", "c", std::nullopt},
      {"a", "b", std::nullopt, "a-b"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(VindleAnalyticsManager::GetString("-", c.a, c.b, c.c), c.expected)
        << c.a.value_or("null") << "," << c.b.value_or("null") << "," << c.c.value_or("null");
}

// The target is a bit mask, and each target builds its own text from the same three parts. Bit 1
// joins them with ":", bit 2 joins them with "_" and adds an empty label after "|", and bit 32
// sends first, third, second and an empty field. Bit 16 adds nothing to these lists. So 49 = 1 +
// 16 + 32 fills the analytics and publisher lists, and 51 adds the statistics one.
TEST_F(RoutingTest, DesignEventsGoWhereTheirTargetFlagsSay) {
  struct Case {
    int types;
    Part first, second, third;
    Sent expected;
  };
  const Case cases[] = {
      {1, "a", "b", "c", {{"a:b:c"}, {}, {}, {}}},
      {1, "a", "", "c", {{"a"}, {}, {}, {}}},
      {2, "stage1", "2", "fail_wall", {{}, {"stage1_2_fail_wall|"}, {}, {}}},
      {16, "stage_finish", "", "", {}},
      {17, "revive", "gold", "", {{"revive:gold"}, {}, {}, {}}},
      {18, "stage1", "3", "enter", {{}, {"stage1_3_enter|"}, {}, {}}},
      {32, "User_Processes", "pending", "impression", {{}, {}, {"User_Processes|impression|pending|"}, {}}},
      {49,
       "main",
       "crosspromotion",
       "click",
       {{"main:crosspromotion:click"}, {}, {"main|click|crosspromotion|"}, {}}},
      {51, "x", "y", "z", {{"x:y:z"}, {"x_y_z|"}, {"x|z|y|"}, {}}},
      {4, "a", "b", "c", {}},
      {8, "a", "b", "c", {}},
  };
  for (const auto& c : cases) {
    // Has to empty the log as well as the sent events, because the error count below is taken per
    // case.
    Forget();
    VindleAnalyticsManager::DesignEvent(c.types, c.first, c.second, c.third);
    EXPECT_EQ(Collect(), c.expected) << "targets " << c.types;
    // Design events have no form for these two targets: such a case sends nothing and writes
    // exactly one error, and the other cases must write none.
    bool unsupported = (c.types & (VindleLogType::Attribution | VindleLogType::InstallTracking)) != 0;
    EXPECT_EQ(log.Count(eng::LogLevel::Error), unsupported ? 1 : 0) << "targets " << c.types;
  }
}

TEST_F(RoutingTest, ANullPartTurnsThePublisherEventIntoADebugLineAndStopsTheRouting) {
  // Null differs from empty for the publisher target: an empty part may be sent, a null one may
  // not. Analytics still gets "Ad", the join up to the gap. The statistics list stays empty
  // although its bit is set, since the null ends the routing before that step.
  VindleAnalyticsManager::DesignEvent(1 + 2 + 32, "Ad", std::nullopt, "click");
  Sent sent = Collect();
  EXPECT_EQ(sent.analytics, Lines{"Ad"});  // the analytics step comes first
  EXPECT_TRUE(sent.sdk.empty());
  EXPECT_TRUE(sent.stats.empty());
  EXPECT_TRUE(log.Contains("[VindleAnalyticsManager.cpp_DesignEvent]:first=Ad second= third=click"));
}

TEST_F(RoutingTest, EventStatisticsNamesMustBeShorterThanFortyCharacters) {
  // The limit is on the joined name, separator included: 30 + 1 + 8 = 39 passes. One more letter
  // makes 40, and the event is dropped with a log line instead of being cut short.
  const std::string first(30, 'f');
  VindleAnalyticsManager::DesignEvent(2, first, "abcdefgh", "");   // 39 characters joined
  VindleAnalyticsManager::DesignEvent(2, first, "abcdefghi", "");  // 40
  EXPECT_EQ(Collect().stats, Lines{first + "_abcdefgh|"});
  EXPECT_TRUE(log.ContainsPart("event name of 40 characters not sent"));
}

// Analytics and attribution get name and label glued together without a separator, so "event_"
// with "9" becomes the token "event_9". Statistics keeps the two apart as name|label. Unlike a
// design event, bit 32 sends nothing to the publisher SDK from here.
TEST_F(RoutingTest, LogEventGoesWhereItsTargetFlagsSay) {
  struct Case {
    int types;
    std::string name, label;
    Sent expected;
  };
  const Case cases[] = {
      {17, "getmoregames_click", "red", {{"getmoregames_clickred"}, {}, {}, {}}},
      {18, "stage1_2_fail", "", {{}, {"stage1_2_fail|"}, {}, {}}},
      {19, "getmoregames_click", "red", {{"getmoregames_clickred"}, {"getmoregames_click|red"}, {}, {}}},
      {4, "event_", "9", {{}, {}, {}, {"event_9"}}},
      {8, "event_3", "", {}},
      {16, "native_show", "", {}},
      {32, "x", "y", {}},
  };
  for (const auto& c : cases) {
    Forget();
    VindleAnalyticsManager::Instance()->LogEvent(c.types, c.name, c.label);
    EXPECT_EQ(Collect(), c.expected) << "targets " << c.types;
  }
}

// The caller gives no target flags. An empty label leaves the name unchanged, and the three empty
// lists show that this route reaches neither statistics, the publisher SDK nor attribution.
TEST_F(RoutingTest, EventToolSendsToAnalyticsAndCloudAnalytics) {
  EventTool::LogEvent("pending_show", "");
  EventTool::LogEvent("getmoreskin_click", "red");
  EXPECT_EQ(Collect(), (Sent{{"pending_show", "getmoreskin_clickred"}, {}, {}, {}}));
}

TEST_F(RoutingTest, TokenEventsSendNothingForAnEmptyTokenAndNeverLogTheToken) {
  VindleAnalyticsManager::Instance()->LogEventToken("");
  VindleAnalyticsManager::Instance()->LogEventToken("k3v9xa");
  EXPECT_EQ(Collect().tokens, Lines{"k3v9xa"});
  // Searches for the token as part of a line, so it is caught inside a longer message too.
  EXPECT_FALSE(log.ContainsPart("k3v9xa"));
}

// The arguments are the currency, the total after the change, and the change. The sign picks the
// flow: 15 is a source, -15 a sink of 15. A change of 0 and a currency other than "coins" send
// nothing, so six calls give four events.
TEST_F(RoutingTest, CoinChangesBecomeResourceEvents) {
  ResourceEvent* resources = ResourceEvent::Instance();
  resources->RewardAmountEvent("coins", 115, 15);
  resources->RewardAmountEvent("coins", 100, -15);
  resources->RewardAmountEvent("coins", 100, 0);
  resources->RewardAmountEvent("gems", 10, 5);
  // The video flag only alters the item of a source: the sink right after it is still "spendCoin",
  // and the gain of 30 becomes "Video" where the earlier gain was "NoVideo".
  resources->SetVideoFlg(true);
  // The magnitude, 2147483648, is one more than an int can hold, so it must be widened before the
  // sign is dropped. The minimum is written as a subtraction because the literal 2147483648 does
  // not fit an int either.
  resources->RewardAmountEvent("coins", 2147483647, -2147483647 - 1);  // |INT_MIN| stays defined
  resources->RewardAmountEvent("coins", 130, 30);
  engine.RunFrames(2);
  auto events = services.analytics.DeliveredCalls("resource");
  ASSERT_EQ(events.size(), 4u);
  auto row = [](const nlohmann::json& r) {
    return r["flow"].get<std::string>() + " " + r["currency"].get<std::string>() + " " +
           std::to_string(r["amount"].get<double>()) + " " + r["itemType"].get<std::string>() + " " +
           r["itemId"].get<std::string>();
  };
  EXPECT_EQ(row(events[0]), "source VindleCoin 15.000000 reward NoVideo");
  EXPECT_EQ(row(events[1]), "sink VindleCoin 15.000000 spend spendCoin");
  EXPECT_EQ(row(events[2]), "sink VindleCoin 2147483648.000000 spend spendCoin");
  EXPECT_EQ(row(events[3]), "source VindleCoin 30.000000 reward Video");
  // The extra record describes the latest change and keeps the game's own currency name, not the
  // "VindleCoin" that is sent.
  EXPECT_EQ(resources->m_eventExtra.currency, "coins");
  EXPECT_EQ(resources->m_eventExtra.total, 130);
  EXPECT_EQ(resources->m_eventExtra.amount, 30);
}

TEST_F(RoutingTest, AStateEventSendsItsImpressionOnEveryEnableAndItsClicks) {
  eng::GameObject* go = engine.CreateObject("panel");
  // An impression goes out on enable, so the object is switched off until the names are set.
  // Otherwise the first impression would have no name.
  go->SetActive(false);
  auto* state = go->AddComponent<StateEvent>();
  state->first = "main";
  state->second = "crosspromotion";
  go->SetActive(true);
  eng::CallMethod(*state, "OnClickAllowed");
  go->SetActive(false);
  go->SetActive(true);
  Sent sent = Collect();
  EXPECT_EQ(sent.analytics, (Lines{"main:crosspromotion:impression", "main:crosspromotion:click",
                                   "main:crosspromotion:impression"}));
  EXPECT_EQ(sent.sdk, (Lines{"main|impression|crosspromotion|", "main|click|crosspromotion|",
                             "main|impression|crosspromotion|"}));
}

TEST_F(RoutingTest, AStateEventHearsTheAllowedClicksOfItsButtonWhileEnabled) {
  eng::GameObject* go = engine.CreateObject("RankingList");
  auto* state = go->AddComponent<StateEvent>();  // before its button, as content may order them
  state->first = "main";
  state->second = "ranking";
  auto* button = go->AddComponent<StateEventTestButton>();
  // The button did not exist yet when the element was added, so the element gets a frame to find
  // it before the first click.
  engine.Frame();
  button->Click();
  button->Disable();
  button->Click();  // denied: not a click of the element
  button->Enable();
  state->SetEnabled(false);
  button->Click();  // not listening while disabled
  state->SetEnabled(true);
  button->Click();
  // The first impression went out before the names were set (an empty name sends nothing).
  EXPECT_EQ(Collect().analytics,
            (Lines{"main:ranking:click", "main:ranking:impression", "main:ranking:click"}));
}

class StartUpTest : public PublisherTest {};

TEST_F(StartUpTest, InitStartsTheServicesInOrderAndKeepsEverySecretOutOfTheLog) {
  sdk::AttributionInfo info;
  info.trackerToken = "abc123";
  info.adid = "38400000-8cf0-11bd-b23e-10b96e40000d";
  info.network = "Organic";
  // Set before the start, so that the service has a record to deliver once it runs.
  services.attribution.SetAttribution(info);
  VindleSDKAdapter::Instance().Init();
  VindleAnalyticsManager* manager = VindleAnalyticsManager::Instance();
  manager->Init();
  EXPECT_TRUE(log.Contains("initOnlineConfig strat"));
  EXPECT_TRUE(log.Contains("initOnlineConfig end"));
  EXPECT_NE(manager->GetComponent<StatsLifecycleCallback>(), nullptr);
  EXPECT_EQ(services.analytics.GameKey(), settings.analyticsGameKey);
  EXPECT_EQ(services.analytics.SecretKey(), settings.analyticsSecretKey);
  EXPECT_EQ(services.attribution.Config().appToken, settings.attributionAppToken);
  // This part is above 2147483647, the largest int, so the secret must be parsed as unsigned
  // numbers.
  EXPECT_EQ(services.attribution.Config().appSecret.info[3], 2718281828u);
  EXPECT_TRUE(services.attribution.Config().production);
  VindleUtils::AddReviewLog();  // sends the review token event
  engine.RunFrames(6);

  std::vector<std::string> calls;
  // Calls are gathered service by service, so the expected list fixes the order within each
  // service, not the order in time between two services.
  for (const auto& service : {static_cast<sdk::LocalService*>(&services.eventStats),
                              static_cast<sdk::LocalService*>(&services.analytics),
                              static_cast<sdk::LocalService*>(&services.attribution)})
    for (const auto& r : service->Delivered())
      calls.push_back(service->ServiceName() + " " + r["call"].get<std::string>());
  EXPECT_EQ(calls,
            (Lines{"event statistics startOnlineConfig", "analytics initialize", "attribution readDeviceId",
                   "attribution start", "attribution event", "attribution attribution"}));
  EXPECT_EQ(services.analytics.Delivered()[0]["build"], "1.4.0");

  // The attribution record reaches the publisher SDK whole, and the log without the advertising id.
  const auto* handed = services.publisher.LastCall("ReceiveAttributionData");
  ASSERT_NE(handed, nullptr);
  auto json = nlohmann::json::parse(handed->args[0]);
  EXPECT_EQ(json["adid"], info.adid);
  EXPECT_EQ(json["trackerToken"], "abc123");
  EXPECT_EQ(json.size(), 7u);
  EXPECT_TRUE(log.ContainsPart("\"adid\":\"[redacted]\""));
  EXPECT_TRUE(log.ContainsPart("[attribution] attribution received"));

  // With an empty list the loop below would pass without checking a thing.
  ASSERT_FALSE(settings.Secrets().empty());
  for (const auto& secret : settings.Secrets()) {
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    // The services also write their calls to disk, so these files are searched as well as the log.
    for (const char* file : {"analytics.jsonl", "eventstats.jsonl", "attribution.jsonl"}) {
      std::ifstream in(dir.Path() / "sdk" / file);
      std::string text((std::istreambuf_iterator<char>(in)), {});
      EXPECT_EQ(text.find(secret), std::string::npos) << file;
    }
  }
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(info.adid), std::string::npos) << line.text;
}

TEST_F(StartUpTest, MalformedSettingsKeepTheirServiceStoppedAndNameTheSetting) {
  // Both values must be in place before Init(), which reads them. The messages name the setting at
  // fault but do not repeat its value, so a mistyped key stays out of the log.
  settings.analyticsGameKey = "NOT-HEX";
  settings.attributionAppSecret = "0:1:2:3:4";
  VindleAnalyticsManager::Instance()->Init();
  engine.RunFrames(3);
  EXPECT_FALSE(services.analytics.IsInitialized());
  EXPECT_FALSE(services.attribution.Started());
  EXPECT_TRUE(log.ContainsPart("the setting analyticsGameKey (BRUMLO_ANALYTICS_GAME_KEY) must be 40"));
  EXPECT_TRUE(log.ContainsPart("the setting attributionAppSecret (BRUMLO_ATTRIBUTION_APP_SECRET)"));
  EXPECT_FALSE(log.ContainsPart("NOT-HEX"));
}

TEST_F(StartUpTest, TheManagerIsOnePersistentObjectAndAStrayOneInASceneIsTakenWithAWarning) {
  // Instance() adopts a manager it finds in the scene, with a warning, and creates one only when
  // there is none.
  auto* stray = engine.CreateObject("stray")->AddComponent<VindleAnalyticsManager>();
  EXPECT_EQ(VindleAnalyticsManager::Instance(), stray);
  EXPECT_TRUE(
      log.Contains("A VindleAnalyticsManager object already exists in this scene - you should never have "
                   "more than one per scene!"));
  // Must be immediate: a manager still waiting for its removal could be found again by the next
  // Instance().
  eng::DestroyImmediate(&stray->gameObject());
  VindleAnalyticsManager* made = VindleAnalyticsManager::Instance();
  EXPECT_EQ(made->gameObject().name, "VindleAnalyticsManager");
  EXPECT_EQ(made->gameObject().scene(), engine.keptScene());
  EXPECT_EQ(VindleAnalyticsManager::Instance(), made);
}

TEST_F(StartUpTest, TheVideoShowComeTextIsKeptEncrypted) {
  EXPECT_EQ(VindleAnalyticsManager::aPPAdsShowCome(), "");
  VindleAnalyticsManager::SetaPPAdsShowCome("come");
  // Reads the store directly, because the accessor alone could not show that the text went through
  // the encrypted preferences.
  EXPECT_EQ(eng::SecurePrefs::GetString("Vindle_aPPAdsShowCome"), "come");
  EXPECT_EQ(VindleAnalyticsManager::aPPAdsShowCome(), "come");
}

}  // namespace
