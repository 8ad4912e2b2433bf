// The island run's HUD and its end, from content: the coin counter counts what the run collected
// (and nothing else that moves the wallet), the HUD steps back while a full-screen screen covers
// it, and the game-over screen counts the run's coins and XP up one after the other. Screens are
// saved under the build folder's screenshots/uistruct/.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/ui/Canvas.h"
#include "game/economy/Currency.h"
#include "game/modes/Stat.h"
#include "game/ui/hud/IngameCoinCounter.h"
#include "game/ui/overlays/FullScreenUI.h"
#include "game/ui/overlays/OverlayManager.h"
#include "game/ui/overlays/run/OverlayGameOver.h"
#include "game/ui/sequence/SequenceItemStats.h"
#include "scenarios/IslandSceneFixture.h"

namespace {

struct RunHudScenario : IslandSceneFixture {
  RunHudScenario() : IslandSceneFixture("uistruct") { English(); }

  static eng::Canvas* HudCanvas() {
    eng::GameObject* hud = Find("HUD");
    return hud ? hud->GetComponent<eng::Canvas>() : nullptr;
  }
  // A coin of the pick-ups' template dropped on the fighter, and a few frames to take it.
  void CollectACoin() {
    eng::GameObject* coin = content.LoadTemplate("templates/Pickups/Coin.json");
    ASSERT_NE(coin, nullptr);
    Player* player = ThePlayer();
    ASSERT_NE(player, nullptr);
    eng::GameObject* copy = eng::Instantiate(*coin);
    copy->transform().SetPosition(player->transform().position2());
    engine.RunFrames(4);
  }
  // No second chance: the fighter falls and the run is over.
  OverlayGameOver* FallForGood(RulesIsland& rules) {
    rules.reviveAttempts = 0;
    rules.upgradeResurrect = nullptr;
    PlayerFalls();
    EXPECT_TRUE(rules.IsGameOver());
    return WaitForOverlay<OverlayGameOver>();  // after the death screen
  }
};

TEST_F(RunHudScenario, TheCoinCounterCountsTheCoinsTheRunCollectedAndNothingElse) {
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(TextAt("HUD", "Coins/Text"), "+0");
  auto* wallet = content.Load<Currency>("data/economy/coins.json");
  auto* runCoins = content.Load<Stat>("data/run/run_coins.json");
  ASSERT_TRUE(wallet && runCoins);
  const int walletBefore = wallet->Amount();

  CollectACoin();
  CollectACoin();
  EXPECT_EQ(runCoins->Amount(), 2.0f) << "both coins were taken";
  EXPECT_EQ(TextAt("HUD", "Coins/Text"), "+2");
  auto* pulse = Find("HUD/Coins/Text")->GetComponent<eng::Animation>();
  ASSERT_NE(pulse, nullptr);
  EXPECT_TRUE(pulse->IsPlaying("InGameCoinsIncrease")) << "each gain pulses the counter";
  EXPECT_GE(wallet->Amount(), walletBefore + 2);

  // Coins that reach the wallet without being collected (a reward paid out, a revive bought) are
  // no part of the run's count: the HUD keeps showing what the game-over screen will pay.
  wallet->SetAmount(wallet->Amount() + 100);
  wallet->SetAmount(wallet->Amount() - 150);
  EXPECT_EQ(TextAt("HUD", "Coins/Text"), "+2");
  Shoot("island_hud_coins");

  OverlayGameOver* gameOver = FallForGood(*rules);
  ASSERT_NE(gameOver, nullptr);
  engine.RunSeconds(2);
  EXPECT_EQ(TextAt(gameOver->gameObject().name.c_str(), "Panel/Coins"), "+2") << "the same count";
}

TEST_F(RunHudScenario, TheHudStepsBackBehindTheEndOfRunScreensAndTheirCountsRunOneAfterTheOther) {
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  eng::Canvas* hud = HudCanvas();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->enabled()) << "the HUD is the topmost full-screen canvas while playing";
  EXPECT_TRUE(ActiveAt("HUD", "Coins"));
  CollectACoin();
  content.Load<Stat>("data/run/run_xp.json")->SetAmount(30);

  OverlayGameOver* gameOver = FallForGood(*rules);
  ASSERT_NE(gameOver, nullptr);
  const std::string screen = gameOver->gameObject().name;
  EXPECT_FALSE(hud->enabled()) << "the game-over screen covers the HUD, which is switched off";
  EXPECT_FALSE(ActiveAt("HUD", "Coins")) << "the coin panel goes with its canvas";
  EXPECT_EQ(FullScreenUI::Instances().size(), 2u);

  // The coins count first (1 coin: 0.1 s), then the XP (30: the full second), each from 0.
  auto* coins = gameOver->transform().Find("Panel/Coins")->gameObject().GetComponent<SequenceItemStats>();
  auto* xp = gameOver->transform().Find("Panel/XP")->gameObject().GetComponent<SequenceItemStats>();
  ASSERT_TRUE(coins && xp);
  engine.RunSeconds(0.2f);
  EXPECT_EQ(TextAt(screen.c_str(), "Panel/Coins"), "+1");
  EXPECT_EQ(xp->Amount(), 0.0f) << "the XP waits for the coins";
  engine.RunSeconds(0.5f);
  EXPECT_GT(xp->Amount(), 0.0f);
  EXPECT_LT(xp->Amount(), 30.0f) << "counting";
  Shoot("island_game_over_counting");
  engine.RunSeconds(1.5f);
  EXPECT_EQ(TextAt(screen.c_str(), "Panel/XP"), "+30");
  EXPECT_EQ(TextAt(screen.c_str(), "Panel/Coins"), "+1") << "a kept step stays as it ended";
  Shoot("island_game_over");

  // The game-over screen gives way: the HUD comes back only if nothing else covers it.
  ButtonAt(*gameOver, "Panel/Continue")->OnPointerClick();
  engine.RunSeconds(1);
  const bool covered = OverlayManager::script()->GetNumberOfVisibleOverlays() > 0 ||
                       (Find("ScoreScreen") && Find("ScoreScreen")->activeInHierarchy());
  EXPECT_EQ(hud->enabled(), !covered);
}

}  // namespace
