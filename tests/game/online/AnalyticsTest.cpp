/*
 * Follows analytics calls from the game side to the records that reach the local services.
 * AnalyticsManager cleans names and sends typed events, and the button add-ons send theirs when a
 * button is clicked or, if asked to, refused. Records are delivered through a queue, so frames
 * have to run before they are read, and Forget comes first where earlier records would get in the
 * way. The last test swaps the analytics service itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/ButtonAnalytics.h"
#include "game/online/ButtonAnalyticsVindle.h"
#include "game/online/StartAnalyticsSdk.h"
#include "game/publisher/VindleLogType.h"
#include "game/ui/buttons/UIButton.h"
#include "sdk/Services.h"
#include "tests/game/publisher/PublisherTestSupport.h"
#include "support/SceneStandIn.h"

namespace {

using publishertest::Lines;

// Lets a test refuse clicks at will. ClickAction does nothing, so what gets sent comes from the
// add-on beside the button.
class GatedButton : public UIButton {
  ENG_TYPE(GatedButton, UIButton)
  bool open = true;
  void ClickAction() override {}
  bool CanClick() override { return open && UIButton::CanClick(); }
};

struct AnalyticsTest : publishertest::PublisherTest {
  AnalyticsTest() { StartPublisher(); }

  // The design records delivered since the last Forget, "name" or "name=value".
  Lines Designs() {
    engine.RunFrames(2);
    Lines out;
    // The check for "value" separates an event sent with 0 from one sent without a value: the
    // first gives "arena:score=0.000000", the second just the name.
    for (const auto& r : services.analytics.DeliveredCalls("design"))
      out.push_back(r["name"].get<std::string>() +
                    (r.contains("value") ? "=" + std::to_string(r["value"].get<float>()) : ""));
    return out;
  }
  // The add-on and the button are both on the object before it wakes. Tests fill in the tracking
  // fields afterwards, which works because they are read at the click.
  template <class T>
  T* MakeButton(GatedButton** button) {
    eng::GameObject* go = engine.CreateObject("PlayButton");
    go->SetActive(false);
    T* addOn = go->AddComponent<T>();
    *button = go->AddComponent<GatedButton>();
    go->SetActive(true);
    return addOn;
  }
};

TEST(AnalyticsNames, MakeEventNameSafeLowersAndKeepsOnlyNameCharacters) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Letters, digits, colons and underscores stay; spaces, hyphens and brackets go without a
  // replacement, so "Shop-1" turns into "shop1" and different inputs can end up as the same name.
  const Case cases[] = {
      {"OverlayOpen: Shop-1", "overlayopen:shop1"},
      {"button:Play:Menu", "button:play:menu"},
      {"Level_2 (Clone)", "level_2clone"},
      {"caf\xc3\xa9!", "caf"},  // bytes outside ASCII are dropped, never lowered into letters
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AnalyticsManager::MakeEventNameSafe(c.in), c.out) << c.in;
}

TEST_F(AnalyticsTest, TrackEventSendsTheSafeNameAndAnyValueIncludingZero) {
  AnalyticsManager* analytics = AnalyticsManager::script();
  analytics->TrackEvent("Arena:Score", 0.0f);
  analytics->TrackEvent("Ad:Revive");
  EXPECT_EQ(Designs(), (Lines{"arena:score=" + std::to_string(0.0f), "ad:revive"}));
  EXPECT_TRUE(log.Contains("[AnalyticsManager]DesignEvent  arena:score  " + std::to_string(0.0f)));
}

TEST_F(AnalyticsTest, NothingIsSentOrLoggedWhileSubmittingIsOff) {
  AnalyticsManager* analytics = AnalyticsManager::script();
  analytics->_submitData = false;
  analytics->TrackEvent("a");
  analytics->TrackResourceGained("Coins", 3, "LevelLooting", "LevelCoins");
  analytics->TrackProgressComplete("4", 2);
  analytics->TrackPurchase("USD", "pack", "p1", 99, "shop");
  analytics->TrackError(4, "boom");
  // Without these frames the lists would be empty even if something had been queued.
  engine.RunFrames(2);
  EXPECT_TRUE(services.analytics.DeliveredCalls("design").empty());
  EXPECT_TRUE(services.analytics.DeliveredCalls("resource").empty());
  EXPECT_TRUE(services.analytics.DeliveredCalls("progression").empty());
  EXPECT_TRUE(services.analytics.DeliveredCalls("business").empty());
  EXPECT_TRUE(services.analytics.DeliveredCalls("error").empty());
  EXPECT_FALSE(log.ContainsPart("AnalyticsManager"));
}

TEST_F(AnalyticsTest, ResourceProgressionBusinessAndErrorEventsCarryTheirParts) {
  AnalyticsManager* analytics = AnalyticsManager::script();
  // The gain takes its amount second, the spend takes it last. The item id is passed on as
  // written, while level names get cleaned.
  analytics->TrackResourceGained("Coins", 12.5f, "LevelLooting", "EnemyCoins");
  analytics->TrackResourceSpend("Coins", "Shop", "Skin", 40);
  // With a level name the first part is the fixed word "level" and the name goes second, cleaned
  // to "world3"; the world call puts its own name first.
  analytics->TrackProgressComplete("World 3", 75);
  analytics->TrackProgressStart("W-1");
  analytics->TrackProgressCompleteWorld("2", 5);
  analytics->TrackPurchase("USD", "pack", "p1", 99, "shop");
  analytics->TrackError(9, "bad");  // out of range: taken as an error
  engine.RunFrames(2);
  const auto resources = services.analytics.DeliveredCalls("resource");
  ASSERT_EQ(resources.size(), 2u);
  EXPECT_EQ(resources[0]["flow"], "source");
  EXPECT_EQ(resources[0]["amount"], 12.5f);
  EXPECT_EQ(resources[0]["itemId"], "EnemyCoins");
  EXPECT_EQ(resources[1]["flow"], "sink");
  const auto progressions = services.analytics.DeliveredCalls("progression");
  ASSERT_EQ(progressions.size(), 3u);
  EXPECT_EQ(progressions[0]["status"], "complete");
  EXPECT_EQ(progressions[0]["level1"], "level");
  EXPECT_EQ(progressions[0]["level2"], "world3");
  EXPECT_EQ(progressions[0]["score"], 75);
  EXPECT_EQ(progressions[1]["status"], "start");
  EXPECT_FALSE(progressions[1].contains("score"));
  EXPECT_EQ(progressions[2]["level1"], "2");
  EXPECT_EQ(progressions[2]["score"], 5);
  const auto business = services.analytics.DeliveredCalls("business");
  ASSERT_EQ(business.size(), 1u);
  EXPECT_EQ(business[0]["amount"], 99);
  EXPECT_EQ(business[0]["cartType"], "shop");
  const auto errors = services.analytics.DeliveredCalls("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0]["severity"], 4);
  EXPECT_TRUE(log.ContainsPart("[AnalyticsManager.cpp_TrackResourceGained]:gained Coins"));
}

TEST_F(AnalyticsTest, ButtonClicksSendTheirTrackStringWithDeniedAndSceneParts) {
  const test::SceneStandIn menu{"Menu", [](eng::Scene&) {}};
  // The scene's name becomes the last part of an event, so a scene must be loaded before the
  // clicks.
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
  struct Case {
    std::string id;
    bool trackScene;
    bool trackDenied;
    bool allowed;
    Lines sent;
  };
  // A refused click is sent only with trackDenied, and "denied" comes before the scene part.
  const Case cases[] = {
      {"Play", true, false, true, {"button:play:menu"}},
      {"Play", true, true, false, {"button:play:denied:menu"}},
      {"Play", false, false, false, {}},
      {"Shop-Open", false, false, true, {"button:shopopen"}},
  };
  for (const auto& c : cases) {
    GatedButton* button = nullptr;
    auto* tracker = MakeButton<ButtonAnalytics>(&button);
    tracker->trackingId = c.id;
    tracker->trackScene = c.trackScene;
    tracker->trackDeniedClicks = c.trackDenied;
    button->open = c.allowed;
    Forget();
    button->Click();
    EXPECT_EQ(Designs(), c.sent) << c.id << " allowed=" << c.allowed;
  }
}

TEST_F(AnalyticsTest, ButtonWithoutTrackingIdWarnsAndSendsNothing) {
  GatedButton* button = nullptr;
  MakeButton<ButtonAnalytics>(&button);
  Forget();
  button->Click();
  EXPECT_TRUE(Designs().empty());
  EXPECT_TRUE(log.Contains("You Havn't set an analytics id for the button PlayButton"));
}

TEST_F(AnalyticsTest, SpecialButtonIdsAlsoSendTheirPublisherEvents) {
  struct Case {
    std::string id;
    Lines sdk;
    Lines analytics;
  };
  // The publisher's events come on top of the ordinary button event and ahead of it in the
  // analytics list. "2P_click" keeps its capital, so it does not pass through the name cleaning.
  const Case cases[] = {
      {"mainmenu:gamemode:2p", {"User_Processes|click|2P|"}, {"2P_click", "button:mainmenu:gamemode:2p"}},
      {"revive:skip", {"Ad|close|revive|"}, {"revive_close", "button:revive:skip"}},
      {"ads:next_mission",
       {"Ad|impression|next_mission|"},
       {"next_mission_impression", "button:ads:next_mission"}},
  };
  for (const auto& c : cases) {
    GatedButton* button = nullptr;
    MakeButton<ButtonAnalytics>(&button)->trackingId = c.id;
    Forget();
    button->Click();
    const publishertest::Sent sent = Collect();
    EXPECT_EQ(sent.sdk, c.sdk) << c.id;
    EXPECT_EQ(sent.analytics, c.analytics) << c.id;
  }
}

TEST_F(AnalyticsTest, TrackingIdsNameTheEventTemplates) {
  GatedButton* button = nullptr;
  auto* tracker = MakeButton<ButtonAnalytics>(&button);
  tracker->trackingId = "play";
  tracker->trackScene = true;
  // The id is a template: the scene stays a placeholder here and is filled in when a click is
  // sent.
  EXPECT_EQ(tracker->GetTrackingId(), Lines{"button:play[SCENE_NAME]"});

  auto* vindle = MakeButton<ButtonAnalyticsVindle>(&button);
  // Log types are numbers added together, so each may go in once; adding one twice would give a
  // different set.
  vindle->logType = VindleLogType::Analytics + VindleLogType::EventStats;
  vindle->eventName = "shop_open";
  EXPECT_EQ(vindle->GetTrackingId(), Lines{"Analytics, EventStats shop_open"});
  EXPECT_EQ(ButtonAnalyticsVindle::LogTypeText(0), "None");
  Forget();
  button->Click();
  EXPECT_EQ(Collect().stats, Lines{"shop_open|"});
}

TEST_F(AnalyticsTest, StartAnalyticsSdkStartsTheServiceOnceAndRemovesItself) {
  sdk::LocalAnalytics fresh(services.queue, dir.Path() / "fresh.jsonl");
  // Services now points at a local object, so the fixture's service has to be put back before this
  // test returns. The checks in between use EXPECT, which goes on after a failure and still
  // reaches that line.
  sdk::Services::SetAnalytics(&fresh);
  eng::GameObject* go = engine.CreateObject("Starter");
  go->AddComponent<StartAnalyticsSdk>();
  // The reference turns empty once the object is destroyed, whereas `go` would be left dangling.
  eng::Ref<eng::GameObject> starter(go);
  engine.RunFrames(2);
  EXPECT_TRUE(fresh.IsInitialized());
  EXPECT_FALSE(starter);
  sdk::Services::SetAnalytics(&services.analytics);
}

}  // namespace
