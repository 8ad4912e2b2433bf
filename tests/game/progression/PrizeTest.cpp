// Ranked prizes from the backend inventory: which items are pending, the rank table, refused ranks,
// the position text in UTC whatever the device's zone, and grants that survive a restart.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Localization.h"
#include "game/online/InventoryManager.h"
#include "game/progression/prizes/PrizeManager.h"
#include "game/progression/prizes/RankedRewards.h"
#include "game/progression/rewards/RewardCurrency.h"
#include "game/support/ProgressionFixture.h"

namespace {

sdk::InventoryItem Prize(const std::string& id, std::map<std::string, std::string> data) {
  sdk::InventoryItem item;
  item.itemId = id;
  item.customData = std::move(data);
  return item;
}

// Bundles pay 300, 200 and 100 coins for the table's ranges 0 to 0, 1 to 2 and 3 to 9. The table
// counts ranks from 0, while the inventory's "Rank" text counts from 1.
struct PrizeTest : test::ProgressionFixture {
  void SetUp() override {
    ProgressionFixture::SetUp();
    for (int i = 0; i < 3; ++i) {
      Rewards& bundle = Asset<Rewards>("prize" + std::to_string(i));
      auto& gold = MakeReward<RewardCurrency>("gold" + std::to_string(i), 100 * (3 - i));
      gold._currency = &coins;
      bundle._rewards = {&gold};
      bundles.push_back(&bundle);
    }
    table.items = {{0, 0, bundles[0]}, {1, 2, bundles[1]}, {3, 9, bundles[2]}};
    prizes().rankedRewards = &table;
  }
  void TearDown() override {
    engine.Shutdown();
    ProgressionFixture::TearDown();
  }
  static PrizeManager& prizes() { return *PrizeManager::script(); }
  // Hands the items straight to the inventory's success callback, so no backend is asked. A later
  // call replaces the earlier list.
  static void Load(const std::vector<sdk::InventoryItem>& items) {
    InventoryManager::script()->GetUserInventorySuccess(items);
  }
  static std::vector<std::string> Pending() {
    std::vector<std::string> ids;
    for (const auto& item : prizes().GetItemsNotGranted()) ids.push_back(item.itemId);
    return ids;
  }

  RankedRewards& table = Asset<RankedRewards>("ranked");
  std::vector<Rewards*> bundles;
};

// Both ends of a range are included: 2 and 9 are the last ranks of their items. A rank outside the
// ranges, such as 10 or -1, gives null.
TEST_F(PrizeTest, RanksMapToTheFirstCoveringItem) {
  EXPECT_EQ(table.GetRewardsForRank(0), bundles[0]);
  EXPECT_EQ(table.GetRewardsForRank(2), bundles[1]);
  EXPECT_EQ(table.GetRewardsForRank(9), bundles[2]);
  EXPECT_EQ(table.GetRewardsForRank(10), nullptr);
  EXPECT_EQ(table.GetRewardsForRank(-1), nullptr);
}

TEST_F(PrizeTest, PendingPrizesAreOnlyListedAndGrantedByTheirClaim) {
  EXPECT_TRUE(Pending().empty()) << "nothing before the inventory loads";
  Load({Prize("a", {{"Rank", "1"}, {"Version", "1"}}), Prize("b", {{"Rank", "2"}, {"Version", "1"}}),
        Prize("c", {{"Rank", "7"}, {"Version", "1"}})});
  // The list is read twice because a look must not mark a prize as granted.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Pending(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(coins.Amount(), 0) << "a look at the pending prizes grants nothing";

  prizes().ItemGranted(prizes().GetItemsNotGranted().front());
  EXPECT_EQ(Pending(), (std::vector<std::string>{"b", "c"}));
  Restart();
  // Load is not called again after the restart, so the pending list has to come through it along
  // with the grant.
  EXPECT_EQ(Pending(), (std::vector<std::string>{"b", "c"})) << "the grant is kept";
  // A grant is held for the id together with the version, so the one for "a" version 1 does not
  // cover version 2.
  Load({Prize("a", {{"Rank", "1"}, {"Version", "2"}})});
  EXPECT_EQ(Pending(), (std::vector<std::string>{"a"})) << "a new version is a new prize";
}

TEST_F(PrizeTest, BadRanksAreRefusedWithOneErrorEach) {
  // Five of these are refused: no rank, a word, 0 (ranks start at 1), 11 (table rank 10, past the
  // last range) and a number too large for a 32-bit int. "3" becomes table rank 2 and is kept.
  Load({Prize("none", {{"Version", "1"}}), Prize("word", {{"Rank", "first"}}), Prize("zero", {{"Rank", "0"}}),
        Prize("far", {{"Rank", "11"}}), Prize("huge", {{"Rank", "99999999999"}}), Prize("ok", {{"Rank", "3"}})});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Pending(), (std::vector<std::string>{"ok"}));
  // Three looks at five bad prizes log 5 errors and not 15, so a refusal is reported once per
  // prize.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 5);
  EXPECT_TRUE(log.ContainsPart("prize none (version \"1\") refused: its custom data has no \"Rank\""));
  EXPECT_TRUE(log.ContainsPart("prize far (version \"\") refused: no ranked reward covers rank 11"));
}

TEST_F(PrizeTest, ThePositionTextShowsTheBoardBeforeInUtcInEveryZoneAndLanguage) {
  const char* old = getenv("TZ");
  // The value is copied before the first setenv, which may change the memory getenv pointed to.
  // After that the old pointer is used just to tell whether the variable was set.
  const std::string saved = old ? old : "";
  eng::Localization texts;
  ASSERT_TRUE(texts.LoadTables(eng::Localization::DefaultTextsDir()));
  // Five minutes past midnight UTC on 19 November names the board of the 18th. In Los Angeles it
  // is still the 18th, so counting back from the local date would give the 17th.
  const std::string date = "Tue Nov 19 2019 00:05:41 GMT+0000 (Coordinated Universal Time)";
  for (const char* zone : {"UTC", "America/Los_Angeles", "Asia/Tokyo"}) {
    setenv("TZ", zone, 1);
    // Without tzset the C library may go on using the zone it read before.
    tzset();
    texts.SetLanguageAndCode("", "en", false);
    auto prize = prizes().GetPrizeItem(Prize("a", {{"Rank", "1"}, {"Date", date}}));
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->rank, 0);
    EXPECT_EQ(prize->positionText, "#1 - Nov, 18") << zone;
    texts.SetLanguageAndCode("", "zh-CN", false);
    EXPECT_EQ(PrizeManager::GetWellFormattedDate(date), "11月 18号") << zone;
  }
  if (old) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
  tzset();
  // With no "Date" the text is the position alone. It prints the inventory's rank, 4, not the
  // table's 3.
  EXPECT_EQ(prizes().GetPrizeItem(Prize("b", {{"Rank", "4"}}))->positionText, "#4");
  EXPECT_EQ(PrizeManager::GetWellFormattedDate("yesterday"), "");
}

}  // namespace
