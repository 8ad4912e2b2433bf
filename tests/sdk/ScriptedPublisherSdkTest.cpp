/*
 * Tests a scripted advertising SDK that reports back by sending named messages to an engine
 * object. A load or show call takes its scripted outcome and delay, and the message arrives after
 * that many frames at the object with the receiver's name, where a recorder turns it into a short
 * text. The recorder's list is static and shared by the tests, so it is cleared before each one.
 * Init has to come before a load for the load to succeed.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/LocalServices.h"
#include "sdk/ScriptedPublisherSdk.h"

namespace {

using Lines = std::vector<std::string>;

// Stands for the game's receiver: records every message it is sent.
class MessageRecorder : public eng::Component {
  ENG_TYPE(MessageRecorder, eng::Component)
  static inline Lines received;
  void Loaded(std::string text) { received.push_back("loaded " + text); }
  void Failed(std::string text) { received.push_back("failed " + text); }
  void Closed(std::string text) { received.push_back("closed " + text); }
  void Other(std::string text) { received.push_back("other " + text); }
  // Maps the message names to methods. An opening failure and extra data both go to Other, so the
  // text "other" alone does not tell them apart.
  static void Methods(eng::MethodTable<MessageRecorder>& m) {
    m.Add("setRewardListener_onRewardedVideoAdLoaded", &MessageRecorder::Loaded);
    m.Add("setRewardListener_onRewardedVideoAdFailedToLoad", &MessageRecorder::Failed);
    m.Add("setRewardListener_onRewardedVideoAdClosed", &MessageRecorder::Closed);
    m.Add("setRewardListener_onRewardedVideoAdOpenFailed", &MessageRecorder::Other);
    m.Add("ReceiveExtraData", &MessageRecorder::Other);
  }
};

class ScriptedPublisherSdkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MessageRecorder::received.clear();
    // The name is what connects the two sides: the SDK finds its receiver by it, not by a pointer.
    engine.CreateObject(sdk::PublisherSdk::RECEIVER_NAME)->AddComponent<MessageRecorder>();
  }
  eng::Engine engine;
  eng::LogCapture log;
  sdk::LocalServices services{std::filesystem::path()};
  sdk::ScriptedPublisherSdk& publisher = services.publisher;
};

TEST_F(ScriptedPublisherSdkTest, ScriptedLoadsAnswerAtTheirOwnDelaysSoOutOfOrder) {
  publisher.init("0123456789", "0", "");
  // Scripts are used in the order of the loads: the first load fails after 3 frames, the second
  // succeeds after 1. The success is therefore seen first, and the failure arrives two frames
  // later.
  publisher.ScriptRewardLoad({false, 3});
  publisher.ScriptRewardLoad({true, 1});
  publisher.loadReward("KelvaroRV");
  publisher.loadReward("KelvaroRV");
  engine.Frame();
  EXPECT_EQ(MessageRecorder::received, (Lines{"loaded KelvaroRV"}));
  EXPECT_TRUE(publisher.isReady("KelvaroRV"));
  engine.RunFrames(2);
  EXPECT_EQ(MessageRecorder::received, (Lines{"loaded KelvaroRV", "failed KelvaroRV"}));
  EXPECT_FALSE(publisher.isReady("KelvaroRV"));  // the late failure is the unit's latest state
}

TEST_F(ScriptedPublisherSdkTest, AShowClosesWithTheScriptedTextAndUsesTheVideoUp) {
  publisher.init("0123456789", "0", "");
  publisher.loadReward("KelvaroRV");
  engine.Frame();
  publisher.ScriptRewardClose({"0", 2});
  publisher.showReward("KelvaroRV", "", "", "");
  // The video is used up as soon as the show is called, two frames before the closing message, so
  // a second show in between would find nothing ready.
  EXPECT_FALSE(publisher.isReady("KelvaroRV"));
  engine.Frame();
  EXPECT_EQ(MessageRecorder::received.size(), 1u);
  engine.Frame();
  EXPECT_EQ(MessageRecorder::received.back(), "closed 0");

  publisher.showReward("KelvaroRV", "", "", "");  // nothing ready
  engine.Frame();
  EXPECT_EQ(MessageRecorder::received.back(), "other KelvaroRV");

  // A video scripted not to open fails to open, and is used up all the same.
  publisher.loadReward("KelvaroRV");
  engine.Frame();
  publisher.ScriptRewardClose({"1", 1, false});
  publisher.showReward("KelvaroRV", "", "", "");
  EXPECT_FALSE(publisher.isReady("KelvaroRV"));
  // Cleared after the show, so the list can hold just what the next frame brings: the opening
  // failure and no closing message.
  MessageRecorder::received.clear();
  engine.Frame();
  EXPECT_EQ(MessageRecorder::received, (Lines{"other KelvaroRV"}));
  // Counts the shows that failed as well as the one that opened.
  EXPECT_EQ(publisher.CallCount("showReward"), 3);
  const auto* last = publisher.LastCall("isReady");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->args, Lines{"KelvaroRV"});
}

TEST_F(ScriptedPublisherSdkTest, LoadsBeforeInitFailAndMessagesToAMissingReceiverAreDroppedWithAWarning) {
  publisher.loadReward("KelvaroRV");
  engine.Frame();
  EXPECT_EQ(MessageRecorder::received, (Lines{"failed KelvaroRV"}));

  // Removed at once, so the object is already gone when the frame delivers the message.
  eng::DestroyImmediate(eng::GameObject::Find(sdk::PublisherSdk::RECEIVER_NAME));
  publisher.PushExtraData("{}");
  engine.Frame();
  EXPECT_TRUE(
      log.Contains("[sdk] message ReceiveExtraData dropped: no active object named VindleAdverManager"));
}

}  // namespace
