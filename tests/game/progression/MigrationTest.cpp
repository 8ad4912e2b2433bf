#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "game/progression/Migration.h"
#include "game/progression/skins/BrumloSkin.h"
#include "game/progression/rewards/RewardCharacter.h"
#include "game/progression/rewards/RewardCurrency.h"
#include "game/support/ProgressionFixture.h"

namespace {

// Six levels (0, 100, ..., 500) over a six-step ladder; step 2 grants 10 coins and a skin.
struct MigrationTest : test::ProgressionFixture {
  BrumloSkin& skin = Asset<BrumloSkin>("red");
  std::vector<std::string> events;

  void SetUp() override {
    ProgressionFixture::SetUp();
    SetThresholds({0, 100, 200, 300, 400, 500});
    skin._id = "skin_red";
    auto& gold = MakeReward<RewardCurrency>("gold", 10);
    gold._currency = &coins;
    auto& character = MakeReward<RewardCharacter>("character", 1);
    character._skin = &skin;
    Step(2)._rewards = {&gold, &character};
    xp.Update.Add([this] { events.push_back("Update"); });
    xp.ChangeLevel.Add([this] { events.push_back("ChangeLevel"); });
    ladder.Changed.Add([this] { events.push_back("Changed"); });
  }
  void Start(int ladderIndex, int storedXP) {
    eng::Prefs::SetInt("rewardladder_index", ladderIndex);
    eng::Prefs::SetInt("xpsystem_amount", storedXP);
    auto* migration = engine.CreateObject("migration")->AddComponent<Migration>();
    migration->ladder = &ladder;
    migration->xpSystem = &xp;
    engine.Frame();
  }
};

TEST_F(MigrationTest, XPAheadOfTheLadderDropsToTheLadderLevelWithoutClimbing) {
  Start(3, 520);
  EXPECT_EQ(xp.GetXP(), 300);
  EXPECT_EQ(ladder.Index(), 3);
  EXPECT_EQ(events, std::vector<std::string>{"Update"});
  EXPECT_TRUE(log.Contains("Migrate - align ladder and xpSystem"));
}

TEST_F(MigrationTest, AlignsOnlyWhenTheLevelsDisagree) {
  struct Case {
    int ladderIndex;
    int storedXP;
    int expectedXP;
    bool migrates;
  };
  const Case cases[] = {
      {5, 120, 500, true},   // behind: raised to the ladder's level
      {1, 150, 150, false},  // the same level: the XP within it is kept
      {0, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ladderIndex) + " / " + std::to_string(c.storedXP));
    log.Clear();
    events.clear();
    Start(c.ladderIndex, c.storedXP);
    EXPECT_EQ(xp.GetXP(), c.expectedXP);
    EXPECT_EQ(log.Contains("Migrate - align ladder and xpSystem"), c.migrates);
    EXPECT_EQ(events, c.migrates ? std::vector<std::string>{"Update"} : std::vector<std::string>{});
  }
}

// Possessions of the reached levels are granted again (once per run); coins are not. A ladder level
// with no XP level behind it gives no XP.
TEST_F(MigrationTest, RegrantsPossessionsEvenWhenTheLevelNamesNoXPLevel) {
  xp._items.resize(2);  // content where the XP table lost its upper levels
  Start(2, 150);
  EXPECT_EQ(xp.GetXP(), 150);
  EXPECT_TRUE(log.Contains("Migrate - align ladder and xpSystem"));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(skin.IsCollected());
  EXPECT_EQ(coins.Amount(), 0);

  eng::Prefs::SetInt("skin_red", 0);
  Start(2, 100);
  EXPECT_FALSE(skin.IsCollected());  // once per run
}

}  // namespace
