/*
 * Covers rewarded ads from the request to the reward. Ads picks the system paired with the current
 * settings asset and hands out its rewarded ad; an accepted Show raises Showed at once, and the
 * outcome arrives in later frames as Completed, Skipped or Failed. Two systems are used: the
 * Vindle one, answered by a scripted publisher, and a fake one that runs on a timer. Buttons
 * subscribe to the ad for one request and leave it when that ends. Templates must be registered
 * before Ads is first asked, since its system comes from them.
 */
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/managers/SettingsManager.h"
#include "game/online/ads/AdDataTest.h"
#include "game/online/ads/AdSystemTest.h"
#include "game/online/ads/AdSystemVindle.h"
#include "game/online/ads/Ads.h"
#include "game/online/ads/ButtonMethodCallerWhenAdWatched.h"
#include "game/publisher/VindleAdManager.h"
#include "game/support/FakeResources.h"
#include "game/ui/overlays/OverlayManager.h"
#include "tests/game/publisher/PublisherTestSupport.h"

namespace {

using publishertest::Lines;

// Records every event of an ad, in order.
struct AdEvents {
  Lines seen;
  // The handlers keep this recorder's address and have no owner, so it must not go away while the
  // ad can still raise events.
  void Listen(AdData& ad) {
    ad.StatusChange.Add([this] { seen.push_back("status"); });
    ad.Showed.Add([this] { seen.push_back("showed"); });
    ad.Started.Add([this] { seen.push_back("started"); });
    ad.Completed.Add([this] { seen.push_back("completed"); });
    ad.Closed.Add([this] { seen.push_back("closed"); });
    ad.Skipped.Add([this] { seen.push_back("skipped"); });
    ad.Failed.Add([this] { seen.push_back("failed"); });
  }
};

struct AdsTest : publishertest::PublisherTest {
  test::FakeResources resources;
  TarnwickSettings& android = resources.AddAsset<TarnwickSettings>("android");
  // Keeps the fake-ad template alive for the whole test, because TestRewarded hands on its
  // address.
  std::vector<std::unique_ptr<eng::GameObject>> parts;

  AdsTest() {
    StartPublisher();
    resources.AddTemplate("SettingsManager").AddComponent<SettingsManager>()->android_settings = &android;
  }
  // The Ads manager template pairing the android settings with `system`.
  void UseSystem(eng::GameObject& system) {
    // The pair must name the same settings asset that the SettingsManager template holds, or there
    // is no match for Ads to find.
    resources.AddTemplate("Ads").AddComponent<Ads>()->_systems = {
        SystemReference{&android, eng::Ref<eng::GameObject>(&system)}};
  }
  AdData* VindleRewarded() {
    eng::GameObject& system = resources.AddTemplate("AdSystemVindle");
    system.AddComponent<AdSystemVindle>();
    UseSystem(system);
    return Ads::Rewarded();
  }
  // The test system with a fake-ad template: a title text and the progress image at Canvas/Progress.
  AdDataTest* TestRewarded() {
    // The tree is built with detached objects, and each AdoptDetachedChild takes over its
    // argument, so children go in while their parent is still held here. Moving `fake` into
    // `parts` leaves the object where it is, and the address given to testAdTemplate stays valid.
    // The ad is then asked from Ads and cast, which gives null if it is of another type.
    auto fake = eng::Engine::CreateDetached("FakeAd");
    auto canvas = eng::Engine::CreateDetached("Canvas");
    auto title = eng::Engine::CreateDetached("Title");
    title->AddComponent<eng::Text>();
    auto progress = eng::Engine::CreateDetached("Progress");
    progress->AddComponent<eng::Image>();
    canvas->AdoptDetachedChild(std::move(title));
    canvas->AdoptDetachedChild(std::move(progress));
    fake->AdoptDetachedChild(std::move(canvas));
    eng::GameObject& system = resources.AddTemplate("AdSystemTest");
    auto* testSystem = system.AddComponent<AdSystemTest>();
    auto rewardedObject = eng::Engine::CreateDetached("Rewarded");
    auto* rewarded = rewardedObject->AddComponent<AdDataTest>();
    rewarded->adType = "rewarded";
    rewarded->testAdTemplate.Reset(fake.get());
    testSystem->_rewarded.Reset(rewarded);
    system.AdoptDetachedChild(std::move(rewardedObject));
    parts.push_back(std::move(fake));
    UseSystem(system);
    return dynamic_cast<AdDataTest*>(Ads::Rewarded());
  }
  // A failed ASSERT leaves only this helper, and the calling test goes on. Forget drops what
  // loading has sent, so that a later Collect starts with the show's own events.
  void LoadVideo() {
    VindleAdManager::Instance()->LoadVideo();
    engine.RunFrames(2);
    ASSERT_TRUE(VindleAdManager::Instance()->IsReadyVideo());
    Forget();
  }
};

TEST_F(AdsTest, SetStatusRaisesStatusChangeOnlyForADifferentStatus) {
  eng::GameObject* go = engine.CreateObject("ad");
  auto* ad = go->AddComponent<AdDataVindleInterstitial>();
  AdEvents events;
  events.Listen(*ad);
  // An ad starts as NOT_READY, so this first call changes nothing and the one event comes from the
  // step to CACHING.
  ad->SetStatus(AdData::Status::NOT_READY);
  ad->SetStatus(AdData::Status::CACHING);
  ad->SetStatus(AdData::Status::CACHING);
  EXPECT_TRUE(ad->IsCaching());
  EXPECT_EQ(events.seen, Lines{"status"});
}

TEST_F(AdsTest, TheVindleSystemCreatesItsTwoAdsAndCountsEachInitialisation) {
  // Starting from 5 shows that the count is raised and not just set to 1.
  eng::Prefs::SetInt(AdSystem::SESSION_KEY, 5);
  AdData* rewarded = VindleRewarded();
  ASSERT_NE(rewarded, nullptr);
  EXPECT_EQ(rewarded->gameObject().name, "AdDataVindleRewarded");
  // Ready before any video has been loaded: this status does not say whether the publisher has
  // one, which is why a Show can still be answered with NOREADY.
  EXPECT_TRUE(rewarded->IsReady());
  AdSystem* system = Ads::native();
  ASSERT_NE(system->interstitial(), nullptr);
  EXPECT_EQ(system->interstitial()->gameObject().name, "AdDataVindleInterstitial");
  EXPECT_EQ(rewarded->transform().parent(), &system->transform());
  EXPECT_EQ(eng::Prefs::GetInt(AdSystem::SESSION_KEY), 6);
  EXPECT_TRUE(log.ContainsPart("InitManager();"));
}

TEST_F(AdsTest, AWatchedVideoRaisesShowedAtOnceAndExactlyOneCompleted) {
  AdData* rewarded = VindleRewarded();
  LoadVideo();
  AdEvents events;
  events.Listen(*rewarded);
  // The answer is scripted before Show. Both CLOSE and SUCCESS reach the ad, but CLOSE raises
  // nothing, which leaves exactly one completion.
  services.publisher.ScriptRewardClose({"1", 1});
  rewarded->Show("double_coins");
  EXPECT_EQ(events.seen, Lines{"showed"});
  const publishertest::Sent sent = Collect();
  engine.RunFrames(3);
  EXPECT_EQ(events.seen, (Lines{"showed", "completed"}));
  EXPECT_EQ(sent.analytics.front(), "ad:double_coins");
  EXPECT_TRUE(log.Contains("status.ToString() : CLOSE"));
  EXPECT_TRUE(log.Contains("status.ToString() : SUCCESS"));
}

TEST_F(AdsTest, EachVideoStatusRaisesItsResultAfterItsHelpMessage) {
  AdData* rewarded = VindleRewarded();
  auto* vindle = dynamic_cast<AdDataVindleRewarded*>(rewarded);
  ASSERT_NE(vindle, nullptr);
  struct Case {
    VindleVideoStatus status;
    Lines events;
    std::string help;  // the header term; empty: no message
    std::string failLine;
  };
  const Case cases[] = {
      {VindleVideoStatus::NONET,
       {"failed"},
       "Help/NoInternetHeader",
       "AdData.DispatchFailed();errorMsg : NONET"},
      {VindleVideoStatus::NOREADY,
       {"failed"},
       "Help/NotReadyHeader",
       "AdData.DispatchFailed();errorMsg : NOREADY"},
      {VindleVideoStatus::FAIL, {"failed"}, "Help/NotReadyHeader", "AdData.DispatchFailed();errorMsg : FAIL"},
      {VindleVideoStatus::CANCEL, {"skipped"}, "Help/CancelVideoHeader", ""},
      {VindleVideoStatus::SUCCESS, {"completed"}, "", ""},
      {VindleVideoStatus::SHOW, {}, "", ""},
      {VindleVideoStatus::CLOSE, {}, "", ""},
  };
  for (const auto& c : cases) {
    // Each row gets its own recorder, which dies with the loop body, so its handlers have to be
    // gone before the next row.
    AdEvents events;
    eng::GameObject* listener = engine.CreateObject("listener");
    events.Listen(*rewarded);
    std::string helpWhenRaised = "-";
    // Reading the header inside the handler proves the order: the message is already set when the
    // event is raised.
    rewarded->Failed.Add(listener, [&] { helpWhenRaised = rewarded->LastHelpMessage().first; });
    rewarded->Skipped.Add(listener, [&] { helpWhenRaised = rewarded->LastHelpMessage().first; });
    // The same ad serves each row, so a status without a message must leave the last one in place;
    // SUCCESS still finds Help/CancelVideoHeader from the row before.
    const std::string before = rewarded->LastHelpMessage().first;
    log.Clear();
    vindle->OnVideoStatus(c.status);
    EXPECT_EQ(events.seen, c.events) << c.failLine;
    if (!c.help.empty()) {
      EXPECT_EQ(helpWhenRaised, c.help) << c.help;
    }
    if (c.help.empty()) {
      EXPECT_EQ(rewarded->LastHelpMessage().first, before);
    }
    if (!c.failLine.empty()) {
      EXPECT_TRUE(log.ContainsPart(c.failLine)) << c.failLine;
    }
    EXPECT_FALSE(log.ContainsPart("Help/FailHeader")) << "no second message";
    // Handlers of this round go; the recorder's lambdas are owner-less, so clear them all.
    rewarded->StatusChange.Clear();
    rewarded->Showed.Clear();
    rewarded->Started.Clear();
    rewarded->Completed.Clear();
    rewarded->Closed.Clear();
    rewarded->Skipped.Clear();
    rewarded->Failed.Clear();
    eng::DestroyImmediate(listener);
  }
}

TEST_F(AdsTest, ARequestWithoutAReadyVideoFailsAndOpensTheHelpMessage) {
  std::unique_ptr<eng::GameObject> message = eng::Engine::CreateDetached("OverlayMessage2");
  // The help overlay has to be in place before the failure, which opens it.
  OverlayManager::script()->overlayMessage2.Reset(message->AddComponent<Overlay>());
  AdData* rewarded = VindleRewarded();
  AdEvents events;
  events.Listen(*rewarded);
  rewarded->Show("revive");  // nothing loaded: the publisher answers NOREADY
  engine.RunFrames(3);
  EXPECT_EQ(events.seen, (Lines{"showed", "failed"}));
  EXPECT_EQ(rewarded->LastHelpMessage(),
            (std::pair<std::string, std::string>{"Help/NotReadyHeader", "Help/NotReadyBody"}));
  EXPECT_EQ(OverlayManager::script()->GetNumberOfVisibleOverlays(), 1);

  // An ad that is not ready refuses before asking anyone, with the general failure message.
  rewarded->SetStatus(AdData::Status::NOT_READY);
  events.seen.clear();
  rewarded->Show("revive");
  EXPECT_EQ(events.seen, Lines{"failed"});
  EXPECT_EQ(rewarded->LastHelpMessage().first, "Help/FailHeader");
  EXPECT_TRUE(log.ContainsPart("AdData.DispatchFailed();errorMsg : Ad not ready"));
  // `message` is a local and dies before the fixture's engine, so the engine is shut down while
  // the overlay still exists.
  engine.Shutdown();
}

TEST_F(AdsTest, TheFakeAdPlaysHalfASecondThenClosesCompletesAndIsNotReady) {
  AdDataTest* fake = TestRewarded();
  ASSERT_NE(fake, nullptr);
  // Caching comes before Listen, so the recorder starts with the events of the show.
  fake->Cache();
  EXPECT_TRUE(fake->IsReady());
  AdEvents events;
  events.Listen(*fake);
  fake->Show("default");
  EXPECT_EQ(events.seen, (Lines{"showed", "started"}));
  eng::GameObject* screen = fake->TestAdInstance();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_EQ(screen->GetComponentInChildren<eng::Text>()->text(), "rewarded / default");
  engine.RunSeconds(0.4f);
  EXPECT_EQ(events.seen.size(), 2u);
  engine.RunSeconds(0.2f);
  // The half second ends between 0.4 and 0.6 s. The status event comes last, as the ad turns
  // NOT_READY; the second run has none because that status no longer changes.
  EXPECT_EQ(events.seen, (Lines{"showed", "started", "closed", "completed", "status"}));
  EXPECT_FALSE(fake->IsReady());
  EXPECT_FALSE(screen->activeSelf());
  EXPECT_FLOAT_EQ(
      screen->transform().Find("Canvas/Progress")->gameObject().GetComponent<eng::Image>()->fillAmount(), 1);

  // Not cached again: it still plays, on the same screen.
  events.seen.clear();
  fake->Show("again");
  engine.RunSeconds(0.6f);
  EXPECT_EQ(events.seen, (Lines{"showed", "started", "closed", "completed"}));
  EXPECT_EQ(fake->TestAdInstance(), screen);
}

// Counts rewards that are called by name: the authored call in MakeButton finds the method through
// the table, so the string there and the one in Methods must match.
class RewardTarget : public eng::Component {
  ENG_TYPE(RewardTarget, eng::Component)
 public:
  int rewards = 0;
  void Reward() { ++rewards; }
  static void Methods(eng::MethodTable<RewardTarget>& m) { m.Add("Reward", &RewardTarget::Reward); }
};

struct AdButtonTest : AdsTest {
  RewardTarget* target = nullptr;
  ButtonMethodCallerWhenAdWatched* MakeButton(const std::string& placement) {
    // One target serves all buttons of a test, so `rewards` is their sum.
    if (!target) target = engine.CreateObject("target")->AddComponent<RewardTarget>();
    auto* button = engine.CreateObject("AdButton")->AddComponent<ButtonMethodCallerWhenAdWatched>();
    button->placementId = placement;
    button->onClick.calls.push_back(AuthoredCall{eng::Ref<eng::Object>(target), "Reward"});
    return button;
  }
};

TEST_F(AdButtonTest, OneWatchedVideoRewardsEveryPendingButtonOnce) {
  AdDataTest* fake = TestRewarded();
  ASSERT_NE(fake, nullptr);
  auto* first = MakeButton("default");
  auto* second = MakeButton("default");
  first->Click();
  EXPECT_FALSE(first->CanClick());
  first->Click();  // refused while the video plays
  second->Click();
  engine.RunSeconds(1.2f);
  // The second show restarts the fake ad: its one completion reaches both pending buttons.
  EXPECT_EQ(target->rewards, 2);
  EXPECT_TRUE(first->CanClick());
  EXPECT_TRUE(second->CanClick());
  // Just `first` is pending now, so this completion adds one and the total goes from 2 to 3.
  first->Click();
  engine.RunSeconds(0.6f);
  EXPECT_EQ(target->rewards, 3);
}

// The placement is rewritten before the ad is shown: analytics already gets the new id,
// lowercased, and the button keeps it afterwards.
TEST_F(AdButtonTest, BossRewardIsShownAsCoinDoubleAndKeepsTheNewId) {
  AdData* rewarded = VindleRewarded();
  LoadVideo();
  auto* button = MakeButton("boss_reward");
  services.publisher.ScriptRewardClose({"1", 1});
  button->Click();
  const publishertest::Sent sent = Collect();
  engine.RunFrames(3);
  EXPECT_EQ(button->placementId, "Success_CoinDouble");
  EXPECT_EQ(sent.analytics.front(), "ad:success_coindouble");
  EXPECT_EQ(target->rewards, 1);
  EXPECT_TRUE(button->CanClick());
  EXPECT_EQ(rewarded->Completed.count(), 0u);  // the button left the ad
}

// Covers two ways to fail: the first answer comes frames later, the second is raised inside Click.
// In either case the button must drop its pending state and its handlers, or it would stay
// blocked.
TEST_F(AdButtonTest, AFailedVideoLeavesTheButtonClickableWithoutReward) {
  AdData* rewarded = VindleRewarded();
  auto* button = MakeButton("revive");
  button->Click();  // no video loaded: the publisher answers NOREADY
  engine.RunFrames(3);
  EXPECT_TRUE(button->CanClick());
  rewarded->SetStatus(AdData::Status::NOT_READY);
  button->Click();  // refused by the ad itself
  EXPECT_TRUE(button->CanClick());
  EXPECT_EQ(target->rewards, 0);
  EXPECT_EQ(rewarded->Failed.count(), 0u);
}

TEST_F(AdButtonTest, ASkippedVideoOrADestroyedButtonEndsTheRequestWithoutReward) {
  AdDataTest* fake = TestRewarded();
  ASSERT_NE(fake, nullptr);
  auto* button = MakeButton("default");
  button->Click();
  EXPECT_FALSE(button->CanClick());
  fake->DispatchSkipped();
  EXPECT_TRUE(button->CanClick());
  engine.RunSeconds(0.6f);  // the ad still ends, but the button has left it
  EXPECT_EQ(target->rewards, 0);

  // Destroyed while pending, the button has to take its handlers off the ad, or the completion
  // half a second later would call into a dead object.
  button->Click();
  eng::DestroyImmediate(&button->gameObject());
  EXPECT_EQ(fake->Completed.count(), 0u);
  engine.RunSeconds(0.6f);
  EXPECT_EQ(target->rewards, 0);
}

}  // namespace
