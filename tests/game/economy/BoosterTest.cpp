/*
 * Drives a booster backed by one counted object: giving raises the stored amount, using spends one
 * and raises Used, and effects, visuals and the coin multiplier respond. The fixture wires both
 * assets together and counts Used itself, so spending and notification are checked separately. A
 * listening effect subscribes when it starts, so a frame runs between creating it and using the
 * booster.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/economy/boosters/BoosterCoins.h"
#include "game/economy/boosters/BoosterEffect.h"
#include "game/economy/boosters/BoosterVisual.h"
#include "game/economy/boosters/HideIfHaveBooster.h"
#include "game/support/EconomyFixture.h"

namespace {

class CountingEffect : public BoosterEffect {
  ENG_TYPE(CountingEffect, BoosterEffect)
  int played = 0;
  void UpgradeUsed() override { ++played; }
};

struct BoosterTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    uses.saveId = "resurrect";
    booster._countedObject = &uses;
    booster.Used.Add([this] { ++used; });
  }
  CountedObject& uses = Asset<CountedObject>("resurrect_uses");
  Booster& booster = Asset<Booster>("resurrect");
  int used = 0;
};

TEST_F(BoosterTest, UseSpendsOneOnlyWhileHeld) {
  booster.Give(2);
  booster.Use();
  EXPECT_EQ(uses.Amount(), 1);
  EXPECT_EQ(used, 1);
  booster.Use();
  // The uses take the amount from 2 to 1 to 0; this third call finds nothing held, so it neither
  // spends nor raises Used.
  booster.Use();
  EXPECT_EQ(uses.Amount(), 0);
  EXPECT_EQ(used, 2);
  EXPECT_FALSE(booster.IsInUse());
}

TEST_F(BoosterTest, GiveThenUsePlaysTheEffectsAndLeavesTheCount) {
  eng::GameObject* go = engine.CreateObject("effect");
  auto* effect = go->AddComponent<CountingEffect>();
  effect->_upgrade = &booster;
  engine.Frame();  // starts: subscribes
  booster.Give(1);
  booster.Use();
  EXPECT_EQ(uses.Amount(), 0);
  EXPECT_EQ(effect->played, 1);
  eng::DestroyImmediate(go);
  booster.Give(1);
  booster.Use();  // the destroyed effect is no longer called
  // The fixture's own listener still counts both uses; the effect pointer dangles by now, so its
  // counter can't be read.
  EXPECT_EQ(used, 2);
}

TEST_F(BoosterTest, VisualShowsWhileHeldAndHideIfHaveBoosterTheOpposite) {
  eng::GameObject* visualObject = engine.CreateObject("visual");
  visualObject->AddComponent<BoosterVisual>()->upgrade = &booster;
  eng::GameObject* hideObject = engine.CreateObject("hide");
  hideObject->AddComponent<HideIfHaveBooster>()->_upgrade = &booster;
  engine.Frame();
  EXPECT_FALSE(visualObject->activeSelf());
  EXPECT_TRUE(hideObject->activeSelf());
  booster.Give(1);
  // No frame runs after Give: the change itself must switch both objects, including the visual
  // that is inactive at that moment.
  EXPECT_TRUE(visualObject->activeSelf());
  EXPECT_FALSE(hideObject->activeSelf());
  booster.Use();
  EXPECT_FALSE(visualObject->activeSelf());
  EXPECT_TRUE(hideObject->activeSelf());
}

TEST_F(BoosterTest, CoinsBoosterMultipliesWithAnyNumberOfUses) {
  BoosterCoins& coinsBooster = Asset<BoosterCoins>("coins_booster");
  coinsBooster._countedObject = &uses;
  EXPECT_EQ(coinsBooster.GetCoinMultiplier(), 1);
  uses.SetAmount(1);
  EXPECT_EQ(coinsBooster.GetCoinMultiplier(), 3);
  uses.SetAmount(7);
  EXPECT_EQ(coinsBooster.GetCoinMultiplier(), 3);
}

}  // namespace
