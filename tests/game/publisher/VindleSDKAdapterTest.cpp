/*
 * Drives the publisher SDK adapter against a scripted SDK: a test sets an answer and the number of
 * frames it takes, makes a request, runs frames and looks at which callback heard what. Answers
 * return as named text messages to a receiver object, which logs them and raises an event for the
 * adapter. A load answer is not matched to the call that caused it, so several tests fix who is
 * answered when requests overlap. The tests on AdapterTest start with Init() done; the two on
 * PublisherTest do not.
 */
#include "game/publisher/VindleVideoStatus.h"
#include "game/publisher/VindleAdverManager.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "tests/game/publisher/PublisherTestSupport.h"

namespace {

using publishertest::Lines;
using publishertest::PublisherTest;

class AdapterTest : public PublisherTest {
 protected:
  void SetUp() override {
    adapter.Init();
    engine.Frame();
  }
  // A request's statuses, recorded as "label STATUS".
  IVindleAdInterface::VideoCallback Recorder(const std::string& label) {
    // Holds the fixture pointer, so a callback must not run after the test has ended. All labels
    // share one list, which keeps the order between requests visible.
    return [this, label](VindleVideoStatus s) { statuses.push_back(label + " " + ToString(s)); };
  }
  void LoadOneVideo() {
    adapter.LoadVideo([](bool) {});
    engine.RunFrames(2);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(adapter.IsReadyVideo());
  }
  VindleSDKAdapter& adapter = VindleSDKAdapter::Instance();
  sdk::ScriptedPublisherSdk& sdkFake = services.publisher;
  Lines statuses;
};

TEST_F(AdapterTest, InitCallsTheSdkThenEveryUnitAndCreatesThePersistentReceiver) {
  Lines expected = {
      "init",       "initBanner",        "setBannerListener", "initInterstitial", "setInterstitialListener",
      "initReward", "setRewardListener", "initNative",        "setNativeListener"};
  // The exact list also fixes that each ad unit is initialised before its listener is set, and
  // that nothing else is called.
  EXPECT_EQ(sdkFake.CallNames(), expected);
  EXPECT_EQ(sdkFake.Calls()[0].args, (Lines{"KX04TQ77ZP", "0", ""}));
  EXPECT_EQ(sdkFake.Calls()[1].args, Lines{"KelvaroBN"});
  EXPECT_EQ(sdkFake.Calls()[3].args, Lines{"KelvaroIV"});
  EXPECT_EQ(sdkFake.Calls()[5].args, Lines{"KelvaroRV"});
  EXPECT_EQ(sdkFake.Calls()[7].args, Lines{"KelvaroNA"});
  eng::GameObject* receiver = eng::GameObject::Find("VindleAdverManager");
  ASSERT_NE(receiver, nullptr);
  EXPECT_NE(receiver->GetComponent<VindleAdverManager>(), nullptr);
  EXPECT_EQ(receiver->scene(), engine.keptScene());

  adapter.Init();  // a second start subscribes once, not twice
  sdkFake.PushExtraData("{\"a\":1}");
  int raised = 0;
  VindleAdverManager::On("ReceiveExtraData").Add(receiver, [&](std::string) { ++raised; });
  engine.RunFrames(2);
  EXPECT_EQ(raised, 1);
}

TEST_F(AdapterTest, LoadResultsReachEveryWaitingCallerEvenOutOfOrder) {
  std::vector<int> results;
  // Scripts are used up in order, one per load: the first load fails after 3 frames, the second
  // succeeds after 1.
  sdkFake.ScriptRewardLoad({false, 3});
  sdkFake.ScriptRewardLoad({true, 1});
  adapter.LoadVideo([&](bool ok) { results.push_back(ok ? 1 : 0); });
  adapter.LoadVideo([&](bool ok) { results.push_back(ok ? 11 : 10); });
  engine.Frame();
  EXPECT_EQ(results, (std::vector<int>{1, 11}));  // the early "loaded" answers both waiting callers
  EXPECT_TRUE(adapter.IsReadyVideo());
  sdkFake.ScriptRewardLoad({true, 5});
  adapter.LoadVideo([&](bool ok) { results.push_back(ok ? 21 : 20); });
  // Counted from the first load, these are frames 2 to 4. The failure of the first load falls on
  // frame 3 and goes to the third caller, whose own answer is not due before frame 6. The failure
  // also takes back the readiness set by the earlier success.
  engine.RunFrames(3);
  // The late failure answers the caller waiting then; the third load's own answer comes later.
  EXPECT_EQ(results, (std::vector<int>{1, 11, 20}));
  EXPECT_FALSE(adapter.IsReadyVideo());
  EXPECT_EQ(sdkFake.LastCall("loadReward")->args, Lines{"KelvaroRV"});
}

TEST_F(AdapterTest, AFinishedVideoReportsCloseThenItsResultByTheCloseText) {
  struct Case {
    std::string closeText;
    Lines expected;
  };
  // Only "1" earns the reward; "0" and an empty text both cancel. CLOSE comes first in each case,
  // so a caller can tidy up before it learns the result.
  const Case cases[] = {
      {"1", {"v CLOSE", "v SUCCESS"}}, {"0", {"v CLOSE", "v CANCEL"}}, {"", {"v CLOSE", "v CANCEL"}}};
  for (const auto& c : cases) {
    statuses.clear();
    LoadOneVideo();
    sdkFake.ScriptRewardClose({c.closeText, 2});
    adapter.ShowVideo("revive", Recorder("v"));
    const auto* show = sdkFake.LastCall("showReward");
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->args, (Lines{"KelvaroRV", "", "", ""}));  // the position is not passed on
    // The close is scripted for 2 frames, so after the first one nothing may have been reported.
    engine.Frame();
    EXPECT_TRUE(statuses.empty());
    engine.Frame();
    EXPECT_EQ(statuses, c.expected) << "close text '" << c.closeText << "'";
    EXPECT_TRUE(
        log.Contains("[VindleAdverManager] setRewardListener_onRewardedVideoAdClosed: " + c.closeText));
  }
  sdkFake.SendLater("setRewardListener_onRewardedVideoAdClosed", "1");  // a repeated close answers nobody
  engine.Frame();
  EXPECT_EQ(statuses.size(), 2u);
}

TEST_F(AdapterTest, ASecondShowFailsTheRequestItReplacesAndTheCloseAnswersOnlyTheSecond) {
  LoadOneVideo();
  // The close of the first show is due after 3 frames. Loading again uses 2 of them, so it arrives
  // when only the second request is waiting.
  sdkFake.ScriptRewardClose({"1", 3});
  adapter.ShowVideo("", Recorder("first"));
  LoadOneVideo();
  adapter.ShowVideo("", Recorder("second"));
  EXPECT_EQ(statuses, Lines{"first FAIL"});  // answered at once: nobody waits for ever
  engine.RunFrames(3);
  EXPECT_EQ(statuses, (Lines{"first FAIL", "second CLOSE", "second SUCCESS"}));
}

TEST_F(AdapterTest, AVideoThatCannotOpenFailsItsRequest) {
  adapter.ShowVideo("", Recorder("v"));  // nothing loaded: the SDK reports the failed opening
  engine.RunFrames(2);
  // A failed opening reports FAIL alone, without a CLOSE before it.
  EXPECT_EQ(statuses, Lines{"v FAIL"});
}

TEST_F(AdapterTest, NativeAdsAreLoggedOnlyAndTheirShowIsCounted) {
  bool answered = false;
  // Only the first load is scripted to fail; the second uses the default answer and succeeds.
  // Neither calls its callback, so a caller has to ask IsReadyNative() instead of waiting.
  sdkFake.ScriptNativeLoad({false, 1});
  adapter.LoadNative([&](bool) { answered = true; });
  engine.RunFrames(2);
  EXPECT_TRUE(log.Contains("vindle native  load failed!"));
  adapter.LoadNative([&](bool) { answered = true; });
  engine.RunFrames(2);
  EXPECT_TRUE(log.Contains("vindle native  load succ!"));
  EXPECT_FALSE(answered);
  EXPECT_TRUE(adapter.IsReadyNative());
  adapter.ShowNative(1, 2, 3, 4);
  engine.RunFrames(2);
  EXPECT_TRUE(adapter.m_nativeShowed);
  adapter.RemoveNative(true);
  EXPECT_FALSE(adapter.m_nativeShowed);
  EXPECT_EQ(sdkFake.CallCount("hideNative"), 1);
  EXPECT_FALSE(adapter.IsReadyBanner());
}

TEST_F(AdapterTest, ExtraDataIsStoredAndASecondPushReplacesIt) {
  sdkFake.PushExtraData("{\"revive_countdown_time\":\"5\"}");
  // Delayed by 3 frames, so the first text can be checked alone. The data is kept as raw text,
  // which is why the quoted "5" and the bare 7 both come back exactly as sent.
  sdkFake.PushExtraData("{\"revive_countdown_time\":7}", 3);
  engine.Frame();
  EXPECT_TRUE(VindleUtils::getReceiveExtraData);
  EXPECT_EQ(VindleUtils::extraData, "{\"revive_countdown_time\":\"5\"}");
  engine.RunFrames(2);
  EXPECT_EQ(VindleUtils::extraData, "{\"revive_countdown_time\":7}");
}

TEST_F(AdapterTest, InterstitialsReportShowThenCloseAndAReplacedOneFails) {
  Lines seen;
  adapter.LoadInterstitial([&](bool ok) { seen.push_back(ok ? "loaded" : "failed"); }, "KelvaroIV");
  engine.RunFrames(2);
  adapter.ShowIntersitial([&](VindleIntersitialStatus s) { seen.push_back("a" + std::to_string(int(s))); },
                          "KelvaroIV");
  adapter.ShowIntersitial([&](VindleIntersitialStatus s) { seen.push_back("b" + std::to_string(int(s))); },
                          "KelvaroIV");
  engine.RunFrames(2);
  // The numbers are the status values: 0 for show, 1 for fail, 2 for close. "a1" comes before "b0"
  // because the second show fails the waiting request before its own ad opens.
  EXPECT_EQ(seen, (Lines{"loaded", "a1", "b0", "b2"}));
}

TEST_F(PublisherTest, CallsBeforeInitWriteErrorsAndNoRequestWaits) {
  VindleSDKAdapter& adapter = VindleSDKAdapter::Instance();
  adapter.vindleEventLog("a", "b", "c", "");
  EXPECT_TRUE(log.Contains("Error:_currAdSigle==null 无法上报打点"));
  // Starts at the opposite of the expected answer, as does the status below, so the checks pass
  // only if the callbacks ran at once, without a frame.
  bool loaded = true;
  adapter.LoadVideo([&](bool ok) { loaded = ok; });
  EXPECT_FALSE(loaded);
  VindleVideoStatus status = VindleVideoStatus::SUCCESS;
  adapter.ShowVideo("", [&](VindleVideoStatus s) { status = s; });
  EXPECT_EQ(status, VindleVideoStatus::FAIL);
  EXPECT_FALSE(adapter.IsReadyVideo());
  adapter.ReceiveAttributionData("{}");
  // One error for each of the five calls above, the readiness query included.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 5);
  EXPECT_TRUE(services.publisher.Calls().empty());
}

TEST_F(PublisherTest, EveryReceiverMessageIsLoggedAndRaisesItsEvent) {
  VindleAdverManager* receiver = VindleAdverManager::Ensure();
  for (const char* message : VindleAdverManager::MESSAGES) {
    std::string got;
    // The handler refers to a text that lives for one pass of the loop, so it must be removed by
    // its token before the pass ends.
    uint64_t token = VindleAdverManager::On(message).Add([&](std::string text) { got = text; });
    services.publisher.SendLater(message, std::string("t-") + message);
    engine.Frame();
    EXPECT_EQ(got, std::string("t-") + message);
    EXPECT_TRUE(log.Contains(std::string("[VindleAdverManager] ") + message + ": t-" + message));
    VindleAdverManager::On(message).Remove(token);
  }
  // A second Ensure() returns the existing receiver, so a message is not handled twice.
  EXPECT_EQ(VindleAdverManager::Ensure(), receiver);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
}

}  // namespace
