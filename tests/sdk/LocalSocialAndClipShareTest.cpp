// The social network SDK's and the clip service's local stand-ins.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/LocalServices.h"
#include "sdk/Services.h"
#include "support/TempDir.h"

namespace {

// One engine drives the social and clip services, so a test's frames advance both. The engine is
// declared first and so outlives the services built after it.
struct LocalSocialTest : ::testing::Test {
  eng::Engine engine;
  test::TempDir dir{"brumlo-social"};
  eng::LogCapture log;
  sdk::LocalServices services{dir.Path()};
};

TEST_F(LocalSocialTest, EventsSentBeforeTheSdkIsReadyWaitAndFollowItInOrder) {
  EXPECT_EQ(sdk::Services::Social(), &services.social);
  EXPECT_EQ(sdk::Services::ClipShare(), &services.clipShare);
  // Sent before Init on purpose. The expected order is init, early, activateApp, level: the two
  // waiting calls keep their own order, follow the start, and come before the event sent after
  // Init was called.
  services.social.LogAppEvent("early", std::nullopt, {{"a", 1}});
  services.social.ActivateApp();
  int ready = 0;
  services.social.Init([&] { ++ready; }, nullptr);
  services.social.LogAppEvent("level", 3.0f, nlohmann::json::object());
  engine.RunFrames(3);
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(services.social.IsInitialized());
  const auto& d = services.social.Delivered();
  ASSERT_EQ(d.size(), 4u);
  EXPECT_EQ(d[0]["call"], "init");
  EXPECT_EQ(d[1]["name"], "early");
  EXPECT_EQ(d[1]["params"]["a"], 1);
  // An absent value leaves the key out altogether, so a reader can tell it from a value of zero.
  EXPECT_FALSE(d[1].contains("valueToSum")) << "sent without a value to sum";
  EXPECT_EQ(d[2]["call"], "activateApp");
  EXPECT_EQ(d[3]["valueToSum"], 3.0f);
  services.social.Init([&] { ++ready; }, nullptr);
  engine.RunFrames(2);
  EXPECT_EQ(ready, 1) << "a second start is ignored";
  // The one warning comes from the second Init. It also shows that sending events before the start
  // is normal and causes no warning.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
}

TEST_F(LocalSocialTest, AFailingSdkStaysStoppedAndCanStartLater) {
  services.social.SetFailing(true);
  services.social.Init(nullptr, nullptr);
  engine.RunFrames(2);
  EXPECT_FALSE(services.social.IsInitialized());
  services.social.SetFailing(false);
  // A start that failed does not count as the one permitted start, so a second Init is accepted
  // here, unlike after a success. Both callbacks may be null.
  services.social.Init(nullptr, nullptr);
  engine.RunFrames(2);
  EXPECT_TRUE(services.social.IsInitialized());
}

// Just the last part of the name is kept and its extension becomes .webp, so "../../etc/passwd"
// ends as passwd.webp inside the clip folder. When no usable last part remains, as with "..", an
// empty name or "a/b/", the default name is used. The absolute case matters because joining an
// absolute path to a folder with the filesystem library drops the folder.
TEST_F(LocalSocialTest, AClipNameNeverLeadsOutOfTheClipFolder) {
  const auto clips = dir.Path() / "clips";
  struct Case {
    const char* name;
    const char* file;
  } cases[] = {{"ShareVideo.mp4", "ShareVideo.webp"}, {"../../etc/passwd", "passwd.webp"},
               {"/tmp/x.gif", "x.webp"},             {"..", "ShareVideo.webp"},
               {"", "ShareVideo.webp"},              {"a/b/", "ShareVideo.webp"}};
  for (const Case& c : cases) EXPECT_EQ(services.clipShare.ClipPath(c.name), clips / c.file) << c.name;
}

TEST_F(LocalSocialTest, ASharedClipWithoutRecordedFramesWritesNoFileAndSaysSo) {
  services.clipShare.StartRecording();  // no render system: nothing to read
  engine.RunFrames(5);
  services.clipShare.StopRecording();
  services.clipShare.Share({"ShareVideo.mp4", "", ""});
  engine.RunFrames(2);
  auto shares = services.clipShare.DeliveredCalls("share");
  ASSERT_EQ(shares.size(), 1u);
  // The share is still delivered, with an empty file name as the sign that there is no clip, and
  // the clip folder is not created either.
  EXPECT_EQ(shares[0]["file"], "");
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "clips"));
}

TEST_F(LocalSocialTest, InstallNoticesReachTheirHandlersOneDelayLater) {
  int friends = 0, own = 0;
  // Adds the flag as 0 or 1, so the two friend notices below, one true and one false, bring the
  // total to 1.
  services.clipShare.SetFriendInstalledHandler([&](const sdk::ClipInstallNotice& n) { friends += n.firstInstall; });
  services.clipShare.SetInstalledFromShareHandler([&](const sdk::ClipInstallNotice& n) { own += n.firstInstall; });
  services.clipShare.NotifyFriendInstalled(true);
  services.clipShare.NotifyFriendInstalled(false);
  services.clipShare.NotifyInstalledFromShare(true);
  // Nothing may arrive inside the Notify calls themselves; the handlers run during the next frame.
  EXPECT_EQ(friends, 0);
  engine.Frame();
  EXPECT_EQ(friends, 1);
  EXPECT_EQ(own, 1);
}

}  // namespace
