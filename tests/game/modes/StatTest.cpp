/*
 * Checks statistics, level records and the session counter against the preference store. A
 * persistent Stat keeps its amount in the store under its id, while one that is not persistent
 * holds it in memory. LevelStats resets its records before a level, and the first level time then
 * replaces them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/storage/Prefs.h"
#include "game/modes/GameData.h"
#include "game/modes/LevelStats.h"
#include "game/modes/StatLowNumber.h"
#include "game/support/EconomyFixture.h"

namespace {

struct StatTest : test::EconomyFixture {};

TEST_F(StatTest, PersistentStatisticAccumulatesInItsKeyWithDeltaAndChange) {
  Stat& kills = Asset<Stat>("kills");
  kills.id = "kills";
  kills.persistent = true;
  int changes = 0;
  kills.Change.Add([&] { ++changes; });
  kills.Add(3);
  EXPECT_EQ(kills.DeltaAmount(), 3);
  kills.Add(3);
  EXPECT_EQ(kills.DeltaAmount(), 3);
  EXPECT_EQ(kills.OldAmount(), 3);
  EXPECT_EQ(eng::Prefs::GetFloat("stat_kills"), 6.0f);
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(kills.IsShowAble());  // asks the in-memory amount only
  Restart();
  EXPECT_EQ(kills.GetAmount(), 6.0f);
  kills.Reset();
  // The fallback of 1 tells a stored 0 from a missing key.
  EXPECT_EQ(eng::Prefs::GetFloat("stat_kills", 1), 0.0f);
  EXPECT_EQ(changes, 3);
}

TEST_F(StatTest, InMemoryStatisticNeverTouchesTheStore) {
  Stat& coinsCollected = Asset<Stat>("coins_collected");
  coinsCollected.id = "coins_collected";
  coinsCollected.SetAmount(4);
  EXPECT_EQ(coinsCollected.Amount(), 4.0f);
  EXPECT_TRUE(coinsCollected.IsShowAble());
  EXPECT_FALSE(eng::Prefs::HasKey("stat_coins_collected"));
}

TEST_F(StatTest, FormattingFloorsAndShowsTheMultiplierWithOneDecimal) {
  Stat& score = Asset<Stat>("score");
  EXPECT_EQ(score.GetAmountWellFormattedWithMultiplier(10.7f, 1), "10");
  EXPECT_EQ(score.GetAmountWellFormattedWithMultiplier(10, 1.5f), "15 (x1.5)");
  // 3e38 times 10 overflows a float to infinity, so the number is held at the largest int.
  EXPECT_EQ(score.GetAmountWellFormattedWithMultiplier(3e38f, 10), "2147483647 (x10.0)");
  StatHighNumber& slowest = Asset<StatHighNumber>("slowest");
  // A time gets two decimals and ignores the multiplier of 3.
  EXPECT_EQ(slowest.GetAmountWellFormattedWithMultiplier(12.345f, 3), "12.35s");
}

TEST_F(StatTest, ResetHighAndLowRecordsWaitForTheirFirstTime) {
  StatHighNumber& slowest = Asset<StatHighNumber>("slowest");
  StatLowNumber& fastest = Asset<StatLowNumber>("fastest");
  int changes = 0;
  slowest.Change.Add([&] { ++changes; });
  auto* levelStats = engine.CreateObject("stats")->AddComponent<LevelStats>();
  // Resetting puts each record at the far end of the float range, so that an ordinary time beats
  // it: 12.5 is above lowest() and below max(). While a record sits there it is not showable, and
  // the reset of `slowest` raises no Change.
  levelStats->statsToResetUponStart = {&slowest, &fastest};
  levelStats->OnCreate();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(slowest.amount, std::numeric_limits<float>::lowest());
  EXPECT_EQ(fastest.amount, std::numeric_limits<float>::max());
  EXPECT_FALSE(slowest.IsShowAble());
  EXPECT_FALSE(fastest.IsShowAble());
  const float levelTime = 12.5f;
  if (levelTime > slowest.Amount()) slowest.SetAmount(levelTime);
  if (levelTime < fastest.Amount()) fastest.SetAmount(levelTime);
  EXPECT_EQ(slowest.Amount(), levelTime);
  EXPECT_EQ(fastest.Amount(), levelTime);
  EXPECT_TRUE(slowest.IsShowAble());
  EXPECT_TRUE(fastest.IsShowAble());
}

TEST_F(StatTest, SessionCounterStartsAtZero) {
  GameData& data = Asset<GameData>("game_data");
  data.id = "brumlo";
  // A missing key reads as 0, so the first session is number 1. The data's id is part of the key.
  EXPECT_EQ(data.SessionId(), 0);
  data.SetSessionId(data.SessionId() + 1);
  EXPECT_EQ(eng::Prefs::GetInt("session_brumlo_session"), 1);
}

}  // namespace
