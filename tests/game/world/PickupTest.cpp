/*
 * Checks how coins, the collector, power-ups and the coin glint behave in a running engine without
 * gravity. The fixture builds on the economy fixture, adds a pause manager with one layer, and
 * offers helpers that assemble coins, a player and power-up pickups. Coins and power-ups are
 * mostly driven by direct calls to Collect or OnItemCollected, while one test lets physics
 * triggers find the coin. Effects change state on the player's push force or body, and the tests
 * run engine time forward to see that change undone. MakePlayer has to run before push, collector
 * or instantiator is used, because it fills those pointers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/body/PushForce.h"
#include "game/economy/boosters/BoosterCoins.h"
#include "game/economy/Currency.h"
#include "game/framework/pause/PauseManager.h"
#include "game/modes/Stat.h"
#include "game/support/EconomyFixture.h"
#include "game/world/pickups/Coin.h"
#include "game/world/pickups/CoinShine.h"
#include "game/world/pickups/Collector.h"
#include "game/world/pickups/PowerupCantBePushed.h"
#include "game/world/pickups/PowerupCollectable.h"
#include "game/world/pickups/PowerupInstantiator.h"
#include "game/world/pickups/PowerupLowGravity.h"
#include "game/world/pickups/PowerupPush.h"
#include "game/world/pickups/PowerupSuperPunch.h"

namespace {

using eng::Vec2;

// The asset references are bound when the fixture is constructed, so SetUp can already wire them
// together. The three component pointers stay null until MakePlayer runs.
struct PickupTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    // Physics settings are static and outlive a single test, so they are reset here and again in
    // TearDown. With gravity at zero, a body keeps still unless something in the test pushes it.
    eng::Physics2D::ResetSettings();
    eng::Physics2D::SetGravity({0, 0});
    coins.saveId = "coins";
    booster._countedObject = &boosterUses;
    boosterUses.saveId = "coins3x_uses";
    pause = engine.CreateObject("pause")->AddComponent<PauseManager>();
    pause->SetDefaultLayer(&game);
    pause->allLayers = {&game};
  }
  void TearDown() override {
    eng::Physics2D::ResetSettings();
    EconomyFixture::TearDown();
  }
  // Builds an active coin wired to the fixture's currency, statistic and booster. Its collider is
  // a trigger, so it can be touched without blocking or shoving the player.
  Coin* MakeCoin(Vec2 at, int value = 1) {
    eng::GameObject* go = engine.CreateObject("Coin");
    go->transform().SetPosition(at);
    go->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    auto* coin = go->AddComponent<Coin>();
    coin->_currency = &coins;
    coin->_value = value;
    coin->_stats = {&collected};
    coin->_upgrade3xCoins = &booster;
    return coin;
  }
  // A player with a pickup trigger, a push force and the power-up instantiator.
  Player* MakePlayer() {
    eng::GameObject* go = engine.CreateObject("Player");
    // The object stays inactive while it is assembled, so the instantiator has its collector and
    // player references before line-up ends with SetActive(true). Activating earlier would wake
    // components with those references still empty.
    go->SetActive(false);
    go->AddComponent<eng::Rigidbody2D>();
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
    push = go->AddComponent<PushForce>();
    eng::GameObject* area = engine.CreateObject("Collector");
    area->transform().SetParent(&go->transform(), false);
    area->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    collector = area->AddComponent<Collector>();
    Player* p = go->AddComponent<Player>();
    instantiator = go->AddComponent<PowerupInstantiator>();
    instantiator->_collector.Reset(collector);
    instantiator->_player.Reset(p);
    go->SetActive(true);
    // One frame passes so that the components have started before a test uses them.
    engine.Frame();
    return p;
  }
  // Creates a detached template holding the effect E and a pickup that points at it. The fixture
  // owns the templates through unique_ptr, so when the vector grows only the pointers move and the
  // effect address held by earlier pickups stays valid.
  template <class E>
  PowerupCollectable* MakePowerup(Vec2 at) {
    auto templ = eng::Engine::CreateDetached("Effect");
    templ->AddComponent<E>();
    effectTemplates.push_back(std::move(templ));
    eng::GameObject* go = engine.CreateObject("Powerup");
    go->transform().SetPosition(at);
    go->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
    auto* pickup = go->AddComponent<PowerupCollectable>();
    pickup->effect = effectTemplates.back()->GetComponent<E>();
    return pickup;
  }
  eng::Rigidbody2D* Body(Player* p) { return p->gameObject().GetComponent<eng::Rigidbody2D>(); }

  Currency& coins = Asset<Currency>("coins");
  CountedObject& boosterUses = Asset<CountedObject>("coins3x_uses");
  BoosterCoins& booster = Asset<BoosterCoins>("coins3x");
  Stat& collected = Asset<Stat>("coins_collected");
  PauseLayer game;
  PauseManager* pause = nullptr;
  PushForce* push = nullptr;
  Collector* collector = nullptr;
  PowerupInstantiator* instantiator = nullptr;
  std::vector<std::unique_ptr<eng::GameObject>> effectTemplates;
};

// The booster multiplies by 3 if it has uses left, however many: value 1 with 2 uses gives 3
// coins, value 4 with 1 use gives 12. The statistic gets 1 and 4 in those rows, without the
// factor.
TEST_F(PickupTest, CoinCreditsItsValueTimesTheBoosterAndTheStatisticThePlainValue) {
  struct Case {
    int value;
    int boosterUses;
    int coins;
  } cases[] = {{1, 0, 1}, {1, 2, 3}, {4, 1, 12}};
  for (const Case& c : cases) {
    // The assets are shared by all rows, so they are cleared each time. Otherwise the last row
    // would read 1 + 3 + 12 = 16 instead of 12.
    coins.SetAmount(0);
    collected.SetAmount(0);
    boosterUses.SetAmount(c.boosterUses);
    Coin* coin = MakeCoin({5, 5}, c.value);
    coin->Collect(nullptr);
    EXPECT_EQ(coins.Amount(), c.coins) << "value " << c.value << " uses " << c.boosterUses;
    EXPECT_FLOAT_EQ(collected.Amount(), static_cast<float>(c.value));
    // Collecting switches the collider off, which keeps the same coin from being touched again.
    EXPECT_FALSE(coin->gameObject().GetComponent<eng::CircleCollider2D>()->enabled());
  }
}

TEST_F(PickupTest, RefusedCollectionDoesNothingAtAllUntilTheLootFreesIt) {
  Coin* coin = MakeCoin({5, 5});
  eng::GameObject* sparkle = engine.CreateObject("sparkle");
  coin->_itemsToHideUponCollect = {sparkle};
  int raised = 0;
  coin->onCollected.Add([&](eng::GameObject*) { ++raised; });
  // A refusal must leave no trace: no credit, no event, the sparkle still shown and the collider
  // still on. That is what lets the same coin be collected normally further down.
  coin->canBeCollected = false;
  coin->Collect(nullptr);
  EXPECT_EQ(coins.Amount(), 0);
  EXPECT_EQ(raised, 0);
  EXPECT_TRUE(sparkle->activeSelf());
  EXPECT_TRUE(coin->gameObject().GetComponent<eng::CircleCollider2D>()->enabled());
  coin->canBeCollected = true;  // the loot broke free and collects itself
  coin->Collect(nullptr);
  EXPECT_EQ(coins.Amount(), 1);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(sparkle->activeSelf());
}

TEST_F(PickupTest, CollectorTouchingACoinCollectsItOnceAndAnnouncesEveryTouch) {
  Player* p = MakePlayer();
  std::vector<Collectable*> announced;
  collector->ItemCollected.Add([&](Collectable* c) { announced.push_back(c); });
  // The coin lies 0.2 from the collector's centre, so the two triggers overlap without anything
  // moving.
  Coin* coin = MakeCoin({0.2f, 0});
  eng::GameObject* bare = engine.CreateObject("bare");  // a collider without a pickup is ignored
  bare->AddComponent<eng::CircleCollider2D>()->SetIsTrigger(true);
  // Ten frames let the overlap last over several physics steps, and the coin must still count
  // once.
  engine.RunFrames(10);
  EXPECT_EQ(coins.Amount(), 1);
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0], coin);
  // With canCollect off, a second coin in reach is neither credited nor announced, so both totals
  // stay at 1.
  collector->canCollect = false;
  MakeCoin({-0.2f, 0});
  engine.RunFrames(10);
  EXPECT_EQ(coins.Amount(), 1);
  EXPECT_EQ(announced.size(), 1u);
  (void)p;
}

TEST_F(PickupTest, ANewPowerupReplacesTheRunningOneWhichUndoesItsChange) {
  MakePlayer();
  // The pickup lies at {9, 9}, away from the player, and is handed over by a direct call, so no
  // trigger contact takes part.
  instantiator->OnItemCollected(MakePowerup<PowerupSuperPunch>({9, 9}));
  engine.Frame();
  EXPECT_FLOAT_EQ(push->multiplier, 2);
  engine.RunSeconds(3);
  instantiator->OnItemCollected(MakePowerup<PowerupCantBePushed>({9, 9}));
  engine.Frame();
  EXPECT_FLOAT_EQ(push->multiplier, 1) << "the first effect was destroyed and undid its change";
  EXPECT_TRUE(push->cancelsOthers);
  ASSERT_NE(instantiator->_currentPowerup.Get(), nullptr);
  // The running effect is a child of the instantiator's object, so it moves along with the player.
  EXPECT_EQ(&instantiator->_currentPowerup->transform().parent()->gameObject(), &instantiator->gameObject());
  // By now 3 + 4.5 = 7.5 seconds have passed since the first pickup. A countdown carried over from
  // the first effect would have ended at 5, so this shows the second one started afresh.
  engine.RunSeconds(4.5f);
  EXPECT_TRUE(push->cancelsOthers) << "the second runs its own full 5 seconds";
  engine.RunSeconds(1);
  EXPECT_FALSE(push->cancelsOthers) << "no closing clip: it removes itself when its time is up";
  EXPECT_EQ(instantiator->_currentPowerup.Get(), nullptr);
}

TEST_F(PickupTest, PauseFreezesThePowerupCountdown) {
  MakePlayer();
  instantiator->OnItemCollected(MakePowerup<PowerupSuperPunch>({9, 9}));
  engine.RunSeconds(2);
  pause->Pause(&game);
  // Two of the 5 seconds are used up. The 10 paused seconds must not count, which leaves 3, and
  // the 3.2 seconds after Resume run them out.
  engine.RunSeconds(10);
  EXPECT_FLOAT_EQ(push->multiplier, 2);
  pause->Resume(&game);
  engine.RunSeconds(3.2f);
  EXPECT_FLOAT_EQ(push->multiplier, 1);
}

// Low gravity gives back the scale it found, and leaves alone a scale that something else set
// meanwhile: a poison ending during the effect must not leave the fighter falling upward.
TEST_F(PickupTest, LowGravityRestoresWhatItFoundUnlessChangedSince) {
  // In the last row the effect starts at -0.6 and sets 0.5, then the scale becomes 1. As 1 is no
  // longer the 0.5 the effect set, it is kept and -0.6 is not brought back.
  struct Case {
    const char* name;
    float before;     // scale when the effect starts
    float meanwhile;  // set during the effect (0: nothing)
    float afterEnd;   // scale once the effect ended
  } cases[] = {
      {"plain", 1, 0, 1},
      {"poisoned before", -0.6f, 0, -0.6f},
      {"poison ended meanwhile", -0.6f, 1, 1},
  };
  Player* p = MakePlayer();
  for (const Case& c : cases) {
    Body(p)->SetGravityScale(c.before);
    instantiator->OnItemCollected(MakePowerup<PowerupLowGravity>({9, 9}));
    engine.Frame();
    EXPECT_FLOAT_EQ(Body(p)->gravityScale(), 0.5f) << c.name;
    if (c.meanwhile != 0) Body(p)->SetGravityScale(c.meanwhile);
    // Running past the 5 seconds ends the effect before the next row sets its own starting scale
    // on the same player.
    engine.RunSeconds(5.2f);
    EXPECT_FLOAT_EQ(Body(p)->gravityScale(), c.afterEnd) << c.name;
  }
}

TEST_F(PickupTest, PushReachesCollidersWithinItsRadiusButNotThePlayersOwn) {
  Player* p = MakePlayer();
  auto makeBody = [&](Vec2 at) {
    eng::GameObject* go = engine.CreateObject("body");
    go->transform().SetPosition(at);
    auto* body = go->AddComponent<eng::Rigidbody2D>();
    go->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
    return body;
  };
  // The two bodies bracket the reach, one on either side of the player: 3.4 - 0.5 = 2.9 is pushed,
  // 3.6 - 0.5 = 3.1 is not.
  eng::Rigidbody2D* near = makeBody({3.4f, 0});  // its edge at 2.9
  eng::Rigidbody2D* far = makeBody({-3.6f, 0});  // its edge at 3.1
  PowerupCollectable* pickup = MakePowerup<PowerupPush>({9, 9});
  // The mask is set on the template, so it must be done before the instantiator makes the running
  // effect from it. The cast holds because MakePowerup put a PowerupPush there, and ~0 selects all
  // layers.
  static_cast<PowerupPush*>(pickup->effect)->_mask = eng::LayerMask(~0);
  instantiator->OnItemCollected(pickup);
  engine.RunFrames(5);
  EXPECT_GT(near->velocity().x, 0.1f) << "pushed away from the effect";
  EXPECT_FLOAT_EQ(far->velocity().x, 0);
  EXPECT_NEAR(Body(p)->velocity().length(), 0, 1e-4f);
}

TEST_F(PickupTest, CoinShineGlintsEveryTwoSecondsOfUnpausedTime) {
  eng::GameObject* go = engine.CreateObject("shine");
  auto* renderer = go->AddComponent<eng::SpriteRenderer>();
  auto* shine = go->AddComponent<CoinShine>();
  shine->_shine.Reset(renderer);
  // Going from black to white makes the red channel equal to the blend factor, so one channel is
  // enough to check.
  shine->_color1 = eng::Color(0, 0, 0, 1);
  shine->_color2 = eng::Color(1, 1, 1, 1);
  engine.Frame();  // starts
  struct Case {
    float accTime;
    float blend;
  } cases[] = {{2.05f, 0.5f}, {2.1f, 1}, {2.15f, 0.5f}, {2.2f, 0}};
  // The glint begins at 2 seconds, peaks at 2.1 and is over at 2.2. At 2.05 it is halfway up, 0.05
  // / 0.1 = 0.5, and at 2.15 halfway down.
  for (const Case& c : cases) {
    shine->_accTime = c.accTime;
    // A zero time step keeps the update from moving the clock beyond the value just set.
    shine->deltaTime = 0;
    shine->UpdateWithPause();
    EXPECT_NEAR(renderer->color.r, c.blend, 1e-4f) << c.accTime;
  }
  shine->_accTime = 2.21f;
  shine->UpdateWithPause();
  EXPECT_FLOAT_EQ(shine->_accTime, 0) << "the first update past the glint resets the clock";
  pause->Pause(&game);
  engine.RunSeconds(3);
  EXPECT_FLOAT_EQ(shine->_accTime, 0);
}

}  // namespace
