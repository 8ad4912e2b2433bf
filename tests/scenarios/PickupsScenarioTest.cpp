// Coins and loot in the test arena from content, headless on the virtual clock with a headless audio
// system: a coin the player runs into rings, whooshes and flashes a ring as it goes; a boar carries a
// coin on its head that nobody can pick up there, that pushes by others leave in place and that the
// player's first push knocks loose, to be paid out a tenth of a second later.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/body/PushForce.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/world/pickups/CharacterLoot.h"
#include "game/world/pickups/Coin.h"
#include "game/world/pickups/CoinCollectAnimation.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

struct PickupsScenario : test::ContentSceneFixture {
  PickupsScenario() : ContentSceneFixture("brumlo-pickups") {}
  ~PickupsScenario() override { eng::SceneManager::LoadSceneNow("Empty"); }  // sounds go before the audio

  Player* LoadArena() {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
    engine.RunSeconds(0.5f);
    return PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr;
  }
  static eng::GameObject* Child(const eng::GameObject& parent, const char* name) {
    eng::Transform* t = parent.transform().Find(name);
    return t ? &t->gameObject() : nullptr;
  }
  static eng::SoundSource* SoundOf(const eng::GameObject& coin, const char* child) {
    const eng::GameObject* holder = Child(coin, child);
    return holder ? holder->GetComponent<eng::SoundSource>() : nullptr;
  }
  // Watches a coin's collection: its picture goes, both sounds start and the ring flashes and goes.
  void ExpectCollectedWithItsShow(const eng::GameObject& coin) {
    eng::SoundSource* ring = SoundOf(coin, "CoinSound");
    eng::SoundSource* whoosh = SoundOf(coin, "FlySound");
    const eng::GameObject* burst = Child(coin, "Burst");
    ASSERT_TRUE(ring && whoosh && burst);
    bool rang = false, whooshed = false, flashed = false;
    for (int i = 0; i < 30; ++i) {
      engine.Frame();
      rang |= ring->isPlaying();
      whooshed |= whoosh->isPlaying();
      flashed |= burst->activeSelf();
    }
    EXPECT_FALSE(Child(coin, "Gfx")->activeSelf()) << "the coin's picture is gone";
    EXPECT_TRUE(rang);
    EXPECT_TRUE(whooshed);
    EXPECT_TRUE(flashed);
    EXPECT_FALSE(burst->activeSelf()) << "the ring goes at the end of the clip";
  }

  eng::AudioSystem audio{engine, eng::AudioOutputMode::Headless};
};

TEST_F(PickupsScenario, ACoinThePlayerRunsIntoRingsWhooshesAndFlashesAsItGoes) {
  Player* player = LoadArena();
  ASSERT_NE(player, nullptr);
  Coin* coin = nullptr;
  for (Coin* c : eng::FindObjectsOfType<Coin>())
    if (!c->gameObject().GetComponentInParent<CharacterLoot>(true)) coin = c;
  ASSERT_NE(coin, nullptr);
  ASSERT_NE(coin->gameObject().GetComponent<CoinCollectAnimation>(), nullptr);
  const eng::Vec2 at = coin->transform().position2();
  player->transform().SetPosition(eng::Vec3{at.x, at.y, 0});
  player->thisRigidbody->SetPosition(at);
  ExpectCollectedWithItsShow(coin->gameObject());
}

TEST_F(PickupsScenario, TheBoarsCoinComesLooseOnlyOnThePlayersPushAndIsPaidOutRightAfter) {
  Player* player = LoadArena();
  ASSERT_NE(player, nullptr);
  std::vector<AITemplate*> boars, others;
  for (AITemplate* enemy : eng::FindObjectsOfType<AITemplate>())
    (enemy->gameObject().GetComponentInChildren<CharacterLoot>(true) ? boars : others).push_back(enemy);
  ASSERT_FALSE(boars.empty()) << "the boars carry loot";
  ASSERT_FALSE(others.empty());
  AITemplate* boar = boars[0];
  CharacterLoot* loot = boar->gameObject().GetComponentInChildren<CharacterLoot>(true);
  Coin* coin = loot->gameObject().GetComponentInChildren<Coin>(true);
  ASSERT_NE(coin, nullptr);
  EXPECT_FALSE(coin->canBeCollected) << "nobody picks it up off the boar";
  engine.RunSeconds(1);
  EXPECT_EQ(loot->transform().parent(), &boar->transform()) << "it rides on the boar's head";
  EXPECT_NEAR(loot->transform().localPosition().y, 0.72f, 0.01f);

  auto* boarPush = boar->gameObject().GetComponent<PushForce>();
  ASSERT_NE(boarPush, nullptr);
  // Another enemy's push leaves it where it is.
  boarPush->GetPushForceFromAnother(0, 200, 0.5f, &others[0]->gameObject(), 1, false);
  engine.RunFrames(12);
  EXPECT_EQ(loot->transform().parent(), &boar->transform());
  EXPECT_FALSE(coin->canBeCollected);
  EXPECT_TRUE(Child(coin->gameObject(), "Gfx")->activeSelf());

  // The player's push knocks it loose: off the boar, upwards, and paid out.
  boarPush->GetPushForceFromAnother(0, 200, 0.5f, &player->gameObject(), 1, false);
  const float before = loot->transform().position2().y;
  engine.Frame();
  EXPECT_EQ(loot->transform().parent(), nullptr) << "it comes off the boar";
  auto* body = loot->gameObject().GetComponent<eng::Rigidbody2D>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->bodyType(), eng::RigidbodyType2D::Dynamic);
  ExpectCollectedWithItsShow(coin->gameObject());
  EXPECT_GT(loot->transform().position2().y, before + 0.5f) << "and flies up";
}

}  // namespace
