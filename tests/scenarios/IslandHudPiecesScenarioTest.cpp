// The island run's HUD coin counter from content, headless on the virtual clock: it starts at "+0",
// counts the coins picked up in the run and pops with each pick-up. Saved under screenshots/ui/.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "game/modes/Stat.h"
#include "scenarios/IslandSceneFixture.h"

namespace {

struct IslandHudPieces : IslandSceneFixture {
  IslandHudPieces() : IslandSceneFixture("ui") {}
};

TEST_F(IslandHudPieces, CoinCounterCountsTheRunsCoinsAndPops) {
  ASSERT_NE(LoadIsland(), nullptr);
  engine.RunSeconds(1);
  EXPECT_EQ(Shown("HUD/Coins/Text"), "+0");
  eng::GameObject* panel = Find("HUD/Coins");
  ASSERT_NE(panel, nullptr);
  auto* pop = panel->GetComponent<eng::Animation>();
  ASSERT_NE(pop, nullptr);
  EXPECT_FALSE(pop->IsPlaying("InGameCoinsIncrease"));

  Stat* runCoins = content.Load<Stat>("data/run/run_coins.json");
  ASSERT_NE(runCoins, nullptr);
  runCoins->Add(3);  // as three coins are picked up
  engine.Frame();
  EXPECT_EQ(Shown("HUD/Coins/Text"), "+3");
  EXPECT_TRUE(pop->IsPlaying("InGameCoinsIncrease"));
  engine.RunSeconds(1);
  EXPECT_FALSE(pop->IsPlaying("InGameCoinsIncrease"));
  runCoins->Add(12);
  engine.Frame();
  EXPECT_EQ(Shown("HUD/Coins/Text"), "+15");
  Shoot("island-hud-coins");
}

}  // namespace
