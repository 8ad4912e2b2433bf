/*
 * Replays starts of the game on a clock the tests control, and checks what a start stores, sends
 * and schedules. The first test lets VindleManager run the whole chain: analytics, then the ad
 * manager, then the timed ad loads. The others mostly use Launch(), which runs only the ad
 * manager's start-up on an object destroyed right afterwards. What one launch passes to the next,
 * such as counts and dates, lives in the encrypted preferences, so a test that needs a new player
 * clears these.
 */
#include "engine/storage/DateText.h"
#include "game/economy/PersistentTimers.h"
#include "game/publisher/BrumloEvent.h"
#include "game/publisher/VindleAdManager.h"
#include "game/publisher/VindleManager.h"
#include "tests/game/publisher/PublisherTestSupport.h"

namespace {

using publishertest::Lines;
using publishertest::PublisherTest;

// A text that cannot be parsed fails the test but still returns a default time, so the optional is
// not read while empty.
eng::DateText::TimePoint At(const char* localTime) {
  std::optional<eng::DateText::TimePoint> t = eng::DateText::Parse(localTime);
  EXPECT_TRUE(t) << localTime;
  return t.value_or(eng::DateText::TimePoint{});
}

class LaunchTest : public PublisherTest {
 protected:
  // The time source is static and would outlive the fixture, so it is reset here for the tests
  // that follow.
  ~LaunchTest() override { PersistentTimers::SetNowSource(nullptr); }
  void SetNow(eng::DateText::TimePoint now) {
    // Captures the time by value: the clock stands still until the next SetNow(), however many
    // frames run.
    PersistentTimers::SetNowSource([now] { return now; });
  }
  // One start of the game at localTime: the ad manager's start-up on a fresh manager.
  void Launch(const char* localTime) {
    // The clock comes first because the start-up reads it to decide on the day and the first run.
    SetNow(At(localTime));
    eng::GameObject* go = engine.CreateObject("launch");
    go->AddComponent<VindleAdManager>()->Init();
    engine.DestroyImmediate(go);
  }
  // A key that was never written reads as 0.
  int Stored(const std::string& key) { return VindleUtils::GetEncryptedIntByKey(key, 0); }
};

TEST_F(LaunchTest, TheFirstSceneStartsThePublisherLayerInOrderOnceAndKeepsIt) {
  eng::GameObject* go = engine.CreateObject("Publisher");
  go->AddComponent<VindleManager>();
  auto index = [&](const std::string& line) {
    const auto& lines = log.lines();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text == line) return static_cast<int>(i);
    // The recorded failure matters: -1 on the left of a "less than" check would otherwise pass for
    // a line that is absent.
    ADD_FAILURE() << "no line " << line;
    return -1;
  };
  // The analytics (online configuration first), then the ad manager's native road.
  EXPECT_LT(index("initOnlineConfig strat"), index("[VindleSDKAdapter] Init"));
  EXPECT_EQ(services.publisher.CallNames().front(), "init");
  EXPECT_EQ(BrumloEvent::Instance()->timeRewardFlg, 1);
  EXPECT_EQ(go->scene(), engine.keptScene());
  EXPECT_TRUE(VindleAdManager::Instance()->Initialized());
  EXPECT_EQ(Stored(VindleUtils::LAUNCH_COUNT_KEY), 1);

  publishertest::Sent sent = Collect();
  EXPECT_EQ(sent.analytics, Lines{"pre_start"});
  EXPECT_EQ(sent.sdk, Lines{"Basic|pre_start|pre_start|"});
  EXPECT_TRUE(services.analytics.IsInitialized());
  EXPECT_TRUE(services.attribution.Started());
  EXPECT_EQ(services.eventStats.DeliveredCalls("startOnlineConfig").size(), 1u);

  // The first scene loaded again: its copy removes itself and starts nothing.
  eng::GameObject* again = engine.CreateObject("Publisher again");
  again->AddComponent<VindleManager>();
  // The copy gets a frame to take itself away before the test looks for it.
  engine.Frame();
  EXPECT_EQ(again->GetComponent<VindleManager>(), nullptr);
  EXPECT_EQ(services.publisher.CallCount("init"), 1);
  EXPECT_EQ(Stored(VindleUtils::LAUNCH_COUNT_KEY), 1);

  // A video load two seconds in, a native one two seconds later.
  Forget();
  // Stops at about 1.8 s, short of the video load at 2 s. The next steps reach about 2.2 s, 4.2 s
  // and 10.2 s, each just past the moment it checks.
  engine.RunSeconds(1.8f);
  EXPECT_EQ(services.publisher.CallCount("loadReward"), 0);
  engine.RunSeconds(0.4f);
  EXPECT_EQ(services.publisher.CallCount("loadReward"), 1);
  EXPECT_EQ(services.publisher.CallCount("loadNative"), 0);
  engine.RunSeconds(2.0f);
  EXPECT_EQ(services.publisher.CallCount("loadNative"), 1);
  engine.RunSeconds(6.0f);
  EXPECT_EQ(BrumloEvent::Instance()->timeRewardFlg, 0);  // the window closes 10 s after start-up
}

TEST_F(LaunchTest, LaunchAndLoginDaysAreCountedWithTheSecondDayEventOnce) {
  settings.secondDayEventToken = "2nd001";
  StartPublisher();
  struct Case {
    const char* name;
    std::vector<const char*> launches;
    int launchCount;
    int loginCount;
    size_t secondDayEvents;
  };
  // The launch count stops at 4, so six launches also give 4. The login count rises at most once
  // per day and stops at 2, which is why a third day leaves it there. A login two days after the
  // first makes it 2 as well, but without the second-day event.
  const Case cases[] = {
      {"the first launch", {"2026-03-10T09:00:00"}, 1, 1, 0},
      {"a second launch the same day", {"2026-03-10T09:00:00", "2026-03-10T23:59:00"}, 2, 1, 0},
      {"the next day, then later days",
       {"2026-03-10T09:00:00", "2026-03-11T00:01:00", "2026-03-11T09:00:00", "2026-03-12T09:00:00"},
       4,
       2,
       1},
      {"two days later", {"2026-03-10T09:00:00", "2026-03-12T09:00:00"}, 2, 2, 0},
      {"1 January after 31 December", {"2026-12-31T22:00:00", "2027-01-01T08:00:00"}, 2, 2, 0},
      {"six launches",
       {"2026-03-10T01:00:00", "2026-03-10T02:00:00", "2026-03-10T03:00:00", "2026-03-10T04:00:00",
        "2026-03-10T05:00:00", "2026-03-10T06:00:00"},
       4,
       1,
       0},
  };
  for (const auto& c : cases) {
    // Makes every case a new player; otherwise counts and days from the case before would carry
    // over.
    eng::SecurePrefs::DeleteAll();
    Forget();
    for (const char* when : c.launches) Launch(when);
    EXPECT_EQ(Stored(VindleUtils::LAUNCH_COUNT_KEY), c.launchCount) << c.name;
    EXPECT_EQ(Stored(VindleAdManager::LOGIN_COUNT_KEY), c.loginCount) << c.name;
    // Builds that many copies of the token, so 0 expects an empty list.
    EXPECT_EQ(Collect().tokens, Lines(c.secondDayEvents, "2nd001")) << c.name;
    EXPECT_EQ(VindleUtils::FirstLauch(), c.launchCount < 2) << c.name;
  }
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("2nd001"), std::string::npos) << line.text;
}

TEST_F(LaunchTest, TheFirstRunIsRememberedAndThePlayerIsNewForADay) {
  EXPECT_TRUE(VindleUtils::isNewUser());  // nothing stored yet
  // A date that was never stored reads as 1990, which would make the player old. The check above
  // therefore has to treat "nothing stored" as its own case.
  EXPECT_EQ(VindleUtils::GetDateTimeFromEncrypted(VindleUtils::FIRST_TIME_KEY), At("1990-01-01T00:00:00"));

  Launch("2026-03-10T09:00:00");
  // The key is the day number itself: 31 + 28 + 10 = 69 for 10 March 2026.
  EXPECT_EQ(Stored("69"), 1);  // the day of the year
  EXPECT_EQ(Stored(VindleUtils::FIRST_RUN_FLAG_KEY), 1);
  EXPECT_EQ(VindleUtils::GetDateTimeFromEncrypted(VindleUtils::FIRST_TIME_KEY), At("2026-03-10T09:00:00"));
  Launch("2026-03-10T10:00:00");  // later runs keep the first time
  EXPECT_EQ(VindleUtils::GetDateTimeFromEncrypted(VindleUtils::FIRST_TIME_KEY), At("2026-03-10T09:00:00"));

  struct Case {
    const char* now;
    bool isNew;
    const char* line;
  };
  // The logged number is in minutes, whatever its label says. From 09:00 to 08:59 the next day is
  // 1439, still new; 1440 is a full day and no longer new. A negative span is below the limit, so
  // it counts as new.
  const Case cases[] = {
      {"2026-03-11T08:59:00", true, "[VindleUtils.cpp_isNewUser]:timeSpan.Seconds : 1439"},
      {"2026-03-11T09:00:00", false, "[VindleUtils.cpp_isNewUser]:timeSpan.Seconds : 1440"},
      {"2026-03-09T09:00:00", true,
       "[VindleUtils.cpp_isNewUser]:timeSpan.Seconds : -1440"},  // clock set back
  };
  for (const auto& c : cases) {
    SetNow(At(c.now));
    // Leaves only this case's line to be found.
    log.Clear();
    EXPECT_EQ(VindleUtils::isNewUser(), c.isNew) << c.now;
    EXPECT_TRUE(log.Contains(c.line)) << c.now;
  }

  // A stored time that cannot be read counts as long ago, with a warning naming the key.
  VindleUtils::SaveEncryptedStringByKeyValue(VindleUtils::FIRST_TIME_KEY, "yesterday");
  EXPECT_FALSE(VindleUtils::isNewUser());
  EXPECT_TRUE(log.ContainsPart("the stored date under Vindle_Fist_Time_Value cannot be read"));
  // The check also sets the flag: the first call for a key answers true, later ones false. This
  // key was already set by the first launch.
  EXPECT_FALSE(VindleUtils::IfFirstCheckEncrypted(VindleUtils::FIRST_RUN_FLAG_KEY));
  EXPECT_TRUE(VindleUtils::IfFirstCheckEncrypted("fresh_key"));
  EXPECT_FALSE(VindleUtils::IfFirstCheckEncrypted("fresh_key"));
}

}  // namespace
