/*
 * Drives the BrumloEvent singleton on top of a started publisher and checks what its calls leave
 * in the publisher SDK's event log, the text log and the preferences. SetUp starts the adapter and
 * the analytics manager and forgets their traffic, so a test sees only what its own calls send. A
 * death report takes the cause from a public flag, unless a recorded player death is waiting to be
 * used. The other tests cover the defaults, the timed reward window and the one-way tutorial flag.
 */
#include "game/publisher/BrumloEvent.h"
#include "tests/game/publisher/PublisherTestSupport.h"

namespace {

using publishertest::Lines;
using publishertest::PublisherTest;
using publishertest::Sent;

class BrumloEventTest : public PublisherTest {
 protected:
  void SetUp() override { StartPublisher(); }
  // The base fixture is constructed first, so the engine and the settings exist when this
  // initializer creates or finds the instance, still before SetUp runs.
  BrumloEvent* hub = BrumloEvent::Instance();
};

TEST_F(BrumloEventTest, StartsWithItsDefaultsOnOnePersistentObject) {
  EXPECT_EQ(BrumloEvent::Instance(), hub);
  EXPECT_EQ(hub->gameObject().scene(), engine.keptScene());
  EXPECT_EQ(hub->diedFlg, 0);
  EXPECT_EQ(hub->level, 0);
  EXPECT_EQ(hub->CurrentOverlayName, "");
  EXPECT_EQ(hub->timeRewardFlg, 1);  // on before Init too
  EXPECT_EQ(hub->productUpGradeName[0], "ProductUpgradeCriticalHit");
  EXPECT_EQ(hub->productUpGradeName[1], "ProductUpgradeToughSkin");
  EXPECT_EQ(hub->productUpGradeName[2], "ProductUpgradePowerPunch");
}

TEST_F(BrumloEventTest, DeadEventSendsTheCauseOfDeath) {
  struct Case {
    int flag;
    Sent expected;
    std::string line;
  };
  // Causes 1 and 2 each send one "sort|type|position|extra" entry; the extra part is empty, hence
  // the closing bar. Values on either side, 0 and 3, send nothing and leave only a log line with
  // the flag.
  const Case cases[] = {
      {1, {{}, {}, {"User_Processes|fail_wall|level_2_7|"}, {}}, ""},
      {2, {{}, {}, {"User_Processes|fail_warter|level_2_7|"}, {}}, ""},
      {0, {}, "[BrumloEvent.cpp_DeadEvent]:diedFlg=0"},
      {3, {}, "[BrumloEvent.cpp_DeadEvent]:diedFlg=3"},
  };
  for (const auto& c : cases) {
    Forget();
    hub->diedFlg = c.flag;
    hub->DeadEvent(2, 7);
    EXPECT_EQ(Collect(), c.expected) << "cause " << c.flag;  // the CloudAnalytics part sends nothing
    if (!c.line.empty()) {
      EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
    EXPECT_EQ(hub->diedFlg, c.flag);  // never reset
  }
}

TEST_F(BrumloEventTest, AnEnemyDyingAfterThePlayerDoesNotChangeThePlayersCause) {
  hub->diedFlg = 2;  // the player touched a danger layer...
  hub->RecordPlayerDeath();
  hub->diedFlg = 1;  // ...then an enemy fell out of the arena during the death pause
  hub->DeadEvent(1, 3);
  EXPECT_EQ(Collect().sdk, Lines{"User_Processes|fail_warter|level_1_3|"});

  // Forget drops the recorded traffic but leaves diedFlg at 1, which is why the next report says
  // fail_wall.
  Forget();
  hub->DeadEvent(1, 4);  // the recorded cause was used up: the latest death cause again
  EXPECT_EQ(Collect().sdk, Lines{"User_Processes|fail_wall|level_1_4|"});
}

TEST_F(BrumloEventTest, TheTimeRewardWindowClosesTenSecondsAfterInit) {
  // Five seconds before Init show where the count starts: at the first check 14.9 seconds have
  // passed in all but only 9.9 since Init, and the flag is still 1.
  engine.RunSeconds(5);
  hub->Init();
  engine.RunSeconds(9.9f);
  EXPECT_EQ(hub->timeRewardFlg, 1);
  engine.RunSeconds(0.2f);
  EXPECT_EQ(hub->timeRewardFlg, 0);
}

TEST_F(BrumloEventTest, TheTutorialFlagCanOnlyBeCleared) {
  EXPECT_TRUE(BrumloEvent::howToPlayFirstFlg());
  BrumloEvent::SethowToPlayFirstFlg(true);
  // Passing true writes nothing, so the key stays absent and the flag keeps reading true by
  // default.
  EXPECT_FALSE(eng::Prefs::HasKey("howToPlayFristFlg"));
  BrumloEvent::SethowToPlayFirstFlg(false);
  EXPECT_FALSE(BrumloEvent::howToPlayFirstFlg());
  BrumloEvent::SethowToPlayFirstFlg(true);
  EXPECT_FALSE(BrumloEvent::howToPlayFirstFlg());
  EXPECT_EQ(eng::Prefs::GetInt("howToPlayFristFlg"), 0);
}

}  // namespace
