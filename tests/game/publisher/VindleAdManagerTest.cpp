/*
 * Checks how VindleAdManager loads, retries and shows rewarded videos, and what it reports on the
 * way. A show request goes from the manager to an ad interface; the statuses that come back reach
 * the caller's callback, the loading pop-up event, the analytics events and the attribution
 * tokens. Most tests script the answers of the publisher SDK, while one swaps in its own ad
 * interface to send statuses by hand. Answers need frames to arrive, so calls are followed by
 * RunFrames or Collect before anything is checked.
 */
#include "game/publisher/VindleAdManager.h"
#include "game/publisher/VindleStatsBridge.h"
#include "tests/game/publisher/PublisherTestSupport.h"

namespace {

using publishertest::Lines;
using publishertest::PublisherTest;
using publishertest::Sent;

// The names are indexed by the enum's value, so they must stay in the enum's order, and a new
// status needs its name here.
const char* Name(VindleVideoStatus s) {
  static const char* const NAMES[] = {"NONET", "NOREADY", "SUCCESS", "FAIL", "CANCEL", "SHOW", "CLOSE"};
  return NAMES[static_cast<int>(s)];
}

class AdManagerTest : public PublisherTest {
 protected:
  void SetUp() override {
    StartPublisher();
    manager = VindleAdManager::Instance();
    // The manager must be fetched first, as the handler is registered with it. The handler records
    // true as "shown" and false as "closed".
    VindleAdManager::LoadingPopup.Add(manager,
                                      [this](bool shown) { popup.push_back(shown ? "shown" : "closed"); });
  }
  // The callback writes into this fixture, so it may only be called while the test is alive.
  VindleAdManager::VideoCallback Recorder() {
    return [this](VindleVideoStatus s) { statuses.push_back(Name(s)); };
  }
  // Leaves one video ready with all counts back at zero, so later checks see only the show and
  // what follows it. A failed ASSERT here returns from this helper alone; the calling test goes
  // on.
  void LoadOneVideo() {
    manager->LoadVideo();
    engine.RunFrames(2);
    ASSERT_TRUE(manager->IsReadyVideo());
    Forget();
  }
  VindleAdManager* manager = nullptr;
  sdk::ScriptedPublisherSdk& sdkFake = services.publisher;
  Lines statuses;
  Lines popup;
};

TEST_F(AdManagerTest, FailedVideoLoadsAreRetriedFourTimesThenWaitForTheNextRequest) {
  sdkFake.SetDefaultLoadResult(false);
  manager->LoadVideo();
  engine.RunFrames(20);
  EXPECT_EQ(sdkFake.CallCount("loadReward"), 5);  // the load and four reloads
  // Giving up puts the whole retry budget back, ready for the next request.
  EXPECT_EQ(manager->m_videoRetryTimes, VindleAdManager::RETRY_TIMES_COUNT);
  // The five failed loads leave five lines, counting down from 4 to 0, for only four reloads.
  for (int times : {4, 3, 2, 1, 0})
    EXPECT_TRUE(log.Contains("[VindleAdManager]Vindle: ReLoadVideo, times : " + std::to_string(times)))
        << times;

  // The next request starts a new cycle; a success on the way restores the whole budget.
  sdkFake.ScriptRewardLoad({false});
  sdkFake.ScriptRewardLoad({false});
  sdkFake.ScriptRewardLoad({true});
  // Asking is itself the request: with no video ready, IsReadyVideo returns false and starts a
  // load. Two failures and a success follow, which takes the count from 5 to 8.
  EXPECT_FALSE(manager->IsReadyVideo());
  engine.RunFrames(20);
  EXPECT_EQ(sdkFake.CallCount("loadReward"), 8);
  EXPECT_EQ(manager->m_videoRetryTimes, VindleAdManager::RETRY_TIMES_COUNT);
  EXPECT_TRUE(manager->IsReadyVideo());
  EXPECT_EQ(sdkFake.CallCount("loadReward"), 8);  // ready: nothing more is loaded
}

TEST_F(AdManagerTest, CheckAndLoadVideoLoadsOnlyWhenNoVideoIsReady) {
  sdkFake.SetDefaultLoadResult(false);
  sdkFake.SetDelayFrames(50);  // keep the answers away: count the requests alone
  manager->CheckAndLoadVideo();
  EXPECT_EQ(sdkFake.CallCount("loadReward"), 2);  // the ready test's load and one more
  EXPECT_TRUE(log.Contains("[VindleAdManager]CheckAndLoadVideo"));
  sdkFake.SetDelayFrames(1);
  sdkFake.SetDefaultLoadResult(true);
  // Sixty frames outlast the 50-frame delay of the earlier requests, and any retry after them
  // succeeds, so a video is ready for the second half.
  engine.RunFrames(60);
  Forget();
  manager->CheckAndLoadVideo();
  EXPECT_EQ(sdkFake.CallCount("loadReward"), 0);
}

TEST_F(AdManagerTest, EachPlacementHearsItsOwnResultsWithItsEvents) {
  struct Case {
    std::string place;
    bool ready;
    sdk::ScriptedPublisherSdk::CloseAnswer answer;
    Lines statuses;
    Lines analytics;  // the click event first
    Lines popup;
    int loadsAfter;
  };
  // A show without a ready video sends the click event, answers NOREADY and starts one load. With
  // a video, CLOSE comes before the result: the answer "1" ends in SUCCESS and "0" in CANCEL. The
  // pop-up is told to close on both statuses, hence two entries, while a video that fails to open
  // gives FAIL alone and one entry.
  const Case cases[] = {
      {"revive", false, {}, {"NOREADY"}, {"revive_click"}, {}, 1},
      {"double_coins",
       true,
       {"1", 1},
       {"CLOSE", "SUCCESS"},
       {"double_coins_click", "double_coins_video_reward"},
       {"closed", "closed"},
       1},
      {"boss_retry",
       true,
       {"0", 1},
       {"CLOSE", "CANCEL"},
       {"boss_retry_click", "boss_retry_video_showbreak"},
       {"closed", "closed"},
       1},
      // The video fails to open: nothing closed, so nothing is reloaded.
      {"world_skip",
       true,
       {"1", 1, false},
       {"FAIL"},
       {"world_skip_click", "world_skip_video_showfail"},
       {"closed"},
       0},
  };

  for (const auto& c : cases) {
    if (c.ready) LoadOneVideo();
    Forget();
    statuses.clear();
    popup.clear();
    // The answer has to be scripted before the show that will use it.
    if (c.ready) sdkFake.ScriptRewardClose(c.answer);
    manager->ShowVideo(Recorder(), VindleVideoPlace(c.place, c.place, c.place));
    Sent sent = Collect();
    EXPECT_EQ(statuses, c.statuses) << c.place;
    EXPECT_EQ(sent.analytics, c.analytics) << c.place;
    EXPECT_EQ(sent.sdk, Lines{"Ad|click|" + c.place + "|"}) << c.place;
    EXPECT_EQ(popup, c.popup) << c.place;
    EXPECT_EQ(sdkFake.CallCount("showReward"), c.ready ? 1 : 0) << c.place;
    EXPECT_EQ(sdkFake.CallCount("loadReward"), c.loadsAfter) << c.place;  // a load, or the reload on CLOSE
    // Lets a load still under way finish, so that its answer does not fall into the next case.
    engine.RunFrames(3);
  }
  // The three names of a place go to their own events.
  LoadOneVideo();
  // The null callback is accepted and the events are still sent. This show ends in a reward, so
  // the middle name does not appear.
  manager->ShowVideo(nullptr, VindleVideoPlace("clicked", "shown", "rewarded"));
  EXPECT_EQ(Collect().analytics, (Lines{"clicked_click", "rewarded_video_reward"}));
}

// A native road that reports what a test tells it, for the statuses the publisher SDK of this
// platform never sends (SHOW, FAIL).
class ScriptedRoad : public IVindleAdInterface {
 public:
  void Init() override {}
  void LoadBanner(LoadCallback) override {}
  void LoadInterstitial(LoadCallback, const std::string&) override {}
  void LoadVideo(LoadCallback) override { ++loads; }
  void LoadNative(LoadCallback) override {}
  // Only keeps the callback, so the test decides which statuses arrive and when; it can be called
  // several times for one show.
  void ShowVideo(const std::string&, VideoCallback callback) override { pending = std::move(callback); }
  void ShowIntersitial(IntersitialCallback, const std::string&) override {}
  void ShowBanner() override {}
  void RemoveBanner(bool) override {}
  void ShowNative(float, float, float, float) override {}
  void RemoveNative(bool) override {}
  void ShowCrossPromotion(const std::string&, LoadCallback) override {}
  // Being ready at all times lets every ShowVideo reach this road without a load first.
  bool IsReadyVideo() override { return true; }
  bool IsReadyIntersitial(const std::string&) override { return false; }
  bool IsReadyBanner() override { return false; }
  bool IsReadyNative() override { return false; }
  VideoCallback pending;
  int loads = 0;
};

TEST_F(AdManagerTest, AShownVideoCountsTowardTheOneOffEventOfTheOnlineCount) {
  settings.videoShownEventToken = "shw001";
  settings.videoCountEventToken = "cnt007";
  struct Case {
    const char* advrecovery;  // the online configuration's value
    int online;               // as read
    int countedBefore;
    bool countEvent;
  };
  // The count goes up first and is then compared: 6 + 1 = 7 reaches 7 and sends the event, 5 + 1 =
  // 6 does not. A count already past the goal, 20 + 1 against 10, sends it as well.
  const Case cases[] = {
      {"", 7, 6, true},      // the default 7 reached by the seventh
      {"", 7, 5, false},     // the sixth is not enough
      {"3", 3, 2, true},     // the online value rules
      {"x", 0, 0, true},     // not a number: 0, so the first shown video satisfies it
      {"10", 10, 20, true},  // already past it
  };
  ScriptedRoad road;
  manager->UseAdInterface(&road);
  for (const auto& c : cases) {
    // Each case fetches its own value, since the one from the case before would otherwise still be
    // read.
    services.eventStats.ServeConfig({{"Advrecovery", c.advrecovery}});
    VindleStatsBridge::initOnlineConfig();
    engine.RunFrames(2);
    // The sent mark stops the counting, so it must be cleared along with setting the count, or
    // later cases would never count.
    VindleUtils::SaveEncryptedIntByKeyValue(VindleAdManager::SEVEN_TIMES_SENT_KEY, 0);
    VindleUtils::SaveEncryptedIntByKeyValue(VindleAdManager::VIDEO_SHOW_COUNT_KEY, c.countedBefore);
    // Once sent, the event is never sent again and counting stops.
    for (int show = 0; show < (c.countEvent ? 2 : 1); ++show) {
      Forget();
      popup.clear();
      manager->ShowVideo(nullptr, VindleVideoPlace("revive", "revive", "revive"));
      // The SHOW status does the counting; the ShowVideo call alone sends only the click event.
      road.pending(VindleVideoStatus::SHOW);
      Sent sent = Collect();
      // The first token goes out on every shown video, the second only on the show that reaches
      // the goal.
      Lines tokens = {"shw001"};
      if (c.countEvent && show == 0) tokens.push_back("cnt007");
      EXPECT_EQ(sent.tokens, tokens) << c.advrecovery << " " << c.countedBefore << " show " << show;
      EXPECT_EQ(sent.analytics, (Lines{"revive_click", "revive_video_showsuccess"}));
      EXPECT_EQ(popup, Lines{"shown"});
      if (show == 0) {
        EXPECT_TRUE(log.ContainsPart("[VindleAdManager]激励视频+插屏次数：" +
                                     std::to_string(c.countedBefore + 1) +
                                     ", onlineCount : " + std::to_string(c.online)));
      }
    }
    EXPECT_EQ(VindleUtils::GetEncryptedIntByKey(VindleAdManager::SEVEN_TIMES_SENT_KEY, 0),
              c.countEvent ? 1 : 0);
    // Still one more than before even in the cases with two shows, because the second comes after
    // the event was sent and is not counted.
    EXPECT_EQ(VindleUtils::GetEncryptedIntByKey(VindleAdManager::VIDEO_SHOW_COUNT_KEY, 0),
              c.countedBefore + 1);
  }
  for (const auto& secret : settings.Secrets())
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;

  // A failed show closes the pop-up and reports the failure label; CLOSE loads the next video.
  Forget();
  popup.clear();
  manager->ShowVideo(Recorder(), VindleVideoPlace("revive", "revive", "revive"));
  road.pending(VindleVideoStatus::FAIL);
  // Both FAIL and CLOSE close the pop-up, but only CLOSE loads. The single load is the total for
  // the whole test, so none of the SHOW statuses above started one.
  road.pending(VindleVideoStatus::CLOSE);
  EXPECT_EQ(statuses, (Lines{"FAIL", "CLOSE"}));
  EXPECT_EQ(popup, (Lines{"closed", "closed"}));
  EXPECT_EQ(Collect().analytics, (Lines{"revive_click", "revive_video_showfail"}));
  EXPECT_EQ(road.loads, 1);
}

TEST_F(AdManagerTest, OnlyRewardedVideosAreShown) {
  std::vector<VindleIntersitialStatus> inter;
  manager->ShowInterstitial([&](VindleIntersitialStatus s) { inter.push_back(s); }, "KelvaroIV");
  EXPECT_EQ(inter, std::vector<VindleIntersitialStatus>{VindleIntersitialStatus::FAIL});  // synchronously
  // A null callback is accepted here too.
  manager->ShowInterstitial(nullptr, "KelvaroIV");

  manager->HideNative(true);
  EXPECT_EQ(sdkFake.CallNames(), Lines{"hideNative"});  // removed, nothing loaded
  EXPECT_TRUE(log.Contains("[VindleAdManager.cpp_HideNative]:hide native"));
  // With false, the native ad is hidden in the same way and the next one is then loaded.
  manager->HideNative(false);
  EXPECT_EQ(sdkFake.CallNames(), (Lines{"hideNative", "hideNative", "loadNative"}));
  manager->ShowNative(10, 20, 300, 200);
  manager->ShowBanner();
  manager->LoadBanner();
  manager->ForceReloadBanner();
  // The four calls before this add one hideNative and nothing else; no banner request reaches the
  // SDK.
  EXPECT_EQ(sdkFake.CallNames(), (Lines{"hideNative", "hideNative", "loadNative", "hideNative"}));
  EXPECT_TRUE(log.Contains("[VindleAdManager]Vindle: ForceReloadBanner"));
  EXPECT_FALSE(manager->IsReadyBanner());

  // This is the manager's own switch; LogTool's stays on, and the manager's line is still gone.
  manager->logFlg = false;
  log.Clear();
  manager->ForceReloadBanner();
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(AdManagerTest, ACallerOutlivingTheManagerStillHearsItsResult) {
  LoadOneVideo();
  sdkFake.ScriptRewardClose({"1", 2});
  manager->ShowVideo(Recorder(), VindleVideoPlace("revive", "revive", "revive"));
  // The manager goes before a frame has run, so the result must reach the caller's callback
  // without it. Both statuses still arrive, CLOSE first.
  engine.DestroyImmediate(&manager->gameObject());
  engine.RunFrames(3);
  EXPECT_EQ(statuses, (Lines{"CLOSE", "SUCCESS"}));
  EXPECT_NE(VindleAdManager::Instance(), nullptr);  // a new one on the next use
}

}  // namespace
