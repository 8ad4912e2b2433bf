/*
 * Tests the progression data from two sides: the shipped files are loaded and played, and a small
 * folder of faulty files is checked for the right messages. In play, XP moves the ladder to a
 * step, claiming hands out the rewards of the steps, and these write the amounts of coins and
 * belt. The faulty files go through the content check as a whole folder, since many faults show up
 * only when one file is compared with another.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/ContentCheck.h"
#include "engine/assets/ContentDatabase.h"
#include "engine/storage/Prefs.h"
#include "game/economy/ContentResources.h"
#include "game/economy/Currency.h"
#include "game/progression/xp/Belt.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/rewards/Rewards.h"
#include "game/progression/xp/XPSystem.h"
#include "game/support/EconomyFixture.h"

namespace fs = std::filesystem;

namespace {

struct LadderContentTest : test::EconomyFixture {
  // A content folder of the given files, checked whole; one line per error.
  std::vector<std::string> Check(const std::vector<std::pair<std::string, std::string>>& files) {
    const fs::path root = dir / "content";
    for (const auto& [path, text] : files) {
      // A file stream does not create missing folders, so they have to exist before the file is
      // written.
      fs::create_directories((root / path).parent_path());
      // The stream is a temporary that closes at the end of this statement, so each file is
      // complete before the check reads it.
      std::ofstream(root / path) << text;
    }
    std::vector<std::string> lines;
    for (const auto& e : eng::ContentCheck::Run(root.string()).errors) lines.push_back(e.ToString());
    return lines;
  }
};

// The shipped progression: one XP level per ladder step, and a player who earns XP climbs, claims
// coins and belts, and keeps the belt of the highest level reached after a restart's re-grant.
TEST_F(LadderContentTest, ShippedLadderClimbsWithXPAndHandsOutItsSteps) {
  eng::ContentDatabase db;
  ContentResources source(db);
  // Resources gets a pointer to a local object, which is why the source is set back to null at the
  // end of the test.
  Resources::SetSource(&source);
  auto* xp = db.Load<XPSystem>("data/progression/XPSystem.json");
  auto* ladder = db.Load<RewardLadder>("data/progression/RewardLadder.json");
  auto* coins = db.Load<Currency>("data/economy/coins.json");
  auto* belt = db.Load<Belt>("data/progression/Belt.json");
  ASSERT_TRUE(xp && ladder && coins && belt);
  // The reference inside the XP file must lead to the same object as loading the ladder by its
  // path. Otherwise XP would move one ladder while the test claims from another.
  EXPECT_EQ(xp->_ladder, ladder);
  ASSERT_EQ(xp->GetAllItems().size(), ladder->GetAllSteps().size());
  // Compares addresses: a new player wears the first authored look itself, not just an equal one.
  EXPECT_EQ(belt->GetCurrentBelt(), &belt->beltStep[0]);

  // neededXP is a total counted from zero, not the distance from the level before. Giving a new
  // player exactly the total of level 2 is enough to reach index 2.
  xp->GiveXP(xp->GetItemAt(2)->neededXP, false);
  EXPECT_EQ(ladder->Index(), 2);
  while (ladder->HasUnclaimedReward()) ladder->ClaimRewards();
  // Any positive amount will do, so the coin rewards can be rebalanced without touching this test.
  // The belt is pinned to index 1, so moving the belts to other steps can break it.
  EXPECT_GT(coins->Amount(), 0);
  EXPECT_EQ(belt->Amount(), 1);

  belt->SetAmount(0);  // a lost grant
  // All steps up to here are already claimed, so ClaimRewards has nothing left to give; this call
  // writes the belt index again regardless.
  ladder->MakeSureRewardsAreGiven();
  EXPECT_EQ(belt->Amount(), 1);
  Resources::SetSource(nullptr);
}

TEST_F(LadderContentTest, ProgressionFaultsAreNamedWhereTheyAre) {
  // The coins, the belt, coins_10, step_ok and ladder_ok are valid and give the faulty files
  // something correct to point at. The belt has two looks, so its indexes are 0 and 1 and an
  // amount of 2 is one too far. In xp.json the totals 5, 5, 9 give three errors: the first is not
  // 0, the second is not above the first, and three levels face two steps. The step from 5 to 9 is
  // in order and gives none.
  const auto lines = Check({
      {"data/coins.json", R"({"type": "Currency", "fields": {"saveId": "coins"}})"},
      {"data/belt.json", R"({"type": "Belt", "fields": {"saveId": "belt", "beltStep": [{}, {}]}})"},
      {"data/belt_far.json", R"({"type": "RewardCountedObject", "fields": {"_object": "data/belt.json",
                                 "additive": false, "amount": 2}})"},
      {"data/bonus.json", R"({"type": "RewardOfflineEarnings", "fields": {"_object": "data/belt.json",
                              "additive": true}})"},
      {"data/gold.json", R"({"type": "RewardCurrency", "fields": {}})"},
      {"data/random.json", R"({"type": "RewardCurrencyRandomRange",
                              "fields": {"_currency": "data/coins.json", "_minRandom": 5, "_maxRandom": 5}})"},
      {"data/timer.json", R"({"type": "RewardCurrencyTimer", "fields": {"_currency": "data/coins.json",
                             "offlineEarning": "data/belt.json", "_rechargeTimeInMinutes": 0}})"},
      {"data/step.json", R"({"type": "Rewards", "fields": {"_rewards": ["data/coins_10.json", null]}})"},
      {"data/coins_10.json", R"({"type": "RewardCurrency", "fields": {"_currency": "data/coins.json"}})"},
      {"data/step_ok.json", R"({"type": "Rewards", "fields": {"_rewards": ["data/coins_10.json"]}})"},
      {"data/ladder.json", R"({"type": "RewardLadder", "fields": {"_steps": ["data/step_ok.json", null]}})"},
      {"data/ladder_ok.json",
       R"({"type": "RewardLadder", "fields": {"_steps": ["data/step_ok.json", "data/step_ok.json"]}})"},
      {"data/xp.json", R"({"type": "XPSystem", "fields": {"_ladder": "data/ladder_ok.json",
                          "_items": [{"neededXP": 5}, {"neededXP": 5}, {"neededXP": 9}]}})"},
      {"data/xp_empty.json", R"({"type": "XPSystem", "fields": {"_items": []}})"},
  });
  // A position in a list is part of the path and counts from 0, so the null in second place is
  // reported at /1. The empty XP file names no ladder and gives just the error about its first
  // level.
  const std::vector<std::string> expected = {
      "data/belt_far.json: /fields/amount: expected a belt index of data/belt.json (0 to 1), found 2",
      "data/bonus.json: /fields/additive: expected false",
      "data/gold.json: /fields/_currency: expected the currency",
      "data/random.json: /fields/_maxRandom: expected a value above _minRandom (5)",
      "data/ladder.json: /fields/_steps/1: expected a reward bundle",
      "data/step.json: /fields/_rewards/1: expected a reward",
      "data/timer.json: /fields/_rechargeTimeInMinutes: expected a positive number",
      "data/xp.json: /fields/_items/0/neededXP: expected 0",
      "data/xp.json: /fields/_items/1/neededXP: expected more than the level before (5), found 5",
      "data/xp.json: /fields/_items: expected one level per step of data/ladder_ok.json (2), found 3",
      "data/xp_empty.json: /fields/_items: expected at least the first level",
  };
  // Each expected text may stand anywhere in any line, so neither the order of the errors nor
  // anything a line adds around the text matters.
  for (const std::string& part : expected) {
    bool found = false;
    for (const std::string& line : lines) found = found || line.find(part) != std::string::npos;
    EXPECT_TRUE(found) << part << "\nin: " << ::testing::PrintToString(lines);
  }
  // The search above finds missing errors but not surplus ones. Comparing the counts makes the
  // test fail when a valid file is reported or one fault is reported twice.
  EXPECT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
}

}  // namespace
