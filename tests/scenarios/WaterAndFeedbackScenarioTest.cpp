// The test arena from content, headless on the virtual clock: a fighter knocked out of the ring falls
// into the lagoon (splash, wave, the piranhas' chase), is brought back out of it, and falls in again
// with the same reactions; the lagoon's clean-up never takes the player. The fighters' haptic pulses
// (hits, the player's fall, the camera shake) follow the player's vibration switch. In the island run
// the sea lies round the ring on every side: a fighter knocked off any edge splashes into it and comes
// to rest in sight of the ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "BuildPaths.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/modes/GameRules.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DShake.h"
#include "game/world/segments/ArenaFight.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/SegmentCreator.h"
#include "game/world/water/AbyssItem.h"
#include "game/world/water/EnterWaterEffect.h"
#include "game/world/water/Fish.h"
#include "game/world/water/Water.h"
#include "game/world/water/WaterMesh.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

struct WaterAndFeedbackScenario : test::ContentSceneFixture {
  WaterAndFeedbackScenario() : ContentSceneFixture("brumlo-water") {}

  Player* LoadArena() {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
    engine.Frame();
    return PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr;
  }
  static void Place(Creature& c, eng::Vec2 at, eng::Vec2 velocity) {
    c.transform().SetPosition(eng::Vec3{at.x, at.y, 0});
    c.thisRigidbody->SetPosition(at);
    c.thisRigidbody->SetVelocity(velocity);
  }
  // Knocks the fighter off the ring's bottom edge and runs until the lagoon takes it in (at most 3 s).
  bool FallsIn(Creature& c, AbyssItem& item) {
    Place(c, {0.5f, -6.8f}, {0, -12});
    for (int i = 0; i < 180 && !item.isInAbyss; ++i) engine.Frame();
    engine.RunFrames(3);  // the school's reaction goes through the execution queue
    return item.isInAbyss;
  }
  static size_t FishChasing(const eng::GameObject& target) {
    size_t n = 0;
    for (Fish* fish : eng::FindObjectsOfType<Fish>())
      if (fish->target.Get() == &target) ++n;
    return n;
  }
  static bool Listed(const Water& lagoon, const AbyssItem* item) {
    const auto& items = lagoon.GetItems();
    return std::any_of(items.begin(), items.end(), [&](const eng::Ref<AbyssItem>& r) { return r.Get() == item; });
  }
};

TEST_F(WaterAndFeedbackScenario, ARevivedFighterLeavesTheLagoonAndSplashesAgainWhenItFallsBack) {
  Player* player = LoadArena();
  ASSERT_NE(player, nullptr);
  const auto waters = eng::FindObjectsOfType<Water>();
  ASSERT_EQ(waters.size(), 1u);
  Water& lagoon = *waters.front();
  AbyssItem* item = player->gameObject().GetComponent<AbyssItem>();
  ASSERT_NE(item, nullptr);
  engine.RunSeconds(0.5f);  // the school has spawned
  int enters = 0, leaves = 0;
  lagoon.Enter.Add([&](AbyssItem* i) { enters += i == item; });
  lagoon.Leave.Add([&](AbyssItem* i) { leaves += i == item; });

  for (int fall = 1; fall <= 2; ++fall) {
    SCOPED_TRACE(fall == 1 ? "first fall" : "the fall after the revival");
    const size_t splashesBefore = eng::FindObjectsOfType<EnterWaterEffect>().size();
    ASSERT_TRUE(FallsIn(*player, *item));
    EXPECT_TRUE(player->HasDied());
    EXPECT_EQ(enters, fall);
    EXPECT_TRUE(Listed(lagoon, item));
    EXPECT_GT(eng::FindObjectsOfType<EnterWaterEffect>().size(), splashesBefore) << "a splash";
    EXPECT_GT(FishChasing(player->gameObject()), 0u) << "the piranhas chase it";

    player->Resurect({0, -2.5f}, 0);
    EXPECT_EQ(leaves, fall);
    EXPECT_FALSE(item->isInAbyss);
    EXPECT_FALSE(Listed(lagoon, item));
    EXPECT_EQ(FishChasing(player->gameObject()), 0u) << "the school lets go of it";
    EXPECT_EQ(player->gameObject().layer(), player->originalLayer());
    engine.RunFrames(10);
    EXPECT_FALSE(player->HasDied());
  }
}

TEST_F(WaterAndFeedbackScenario, TheLagoonsCleanUpNeverTakesThePlayer) {
  Player* player = LoadArena();
  ASSERT_NE(player, nullptr);
  Water& lagoon = *eng::FindObjectsOfType<Water>().front();
  AbyssItem* item = player->gameObject().GetComponent<AbyssItem>();
  ASSERT_TRUE(FallsIn(*player, *item));
  const eng::Ref<Player> kept(player);
  std::vector<eng::Ref<eng::GameObject>> debris;
  for (int i = 0; i < 8; ++i) {
    eng::GameObject* piece = engine.CreateObject("Debris");
    piece->transform().SetPosition(eng::Vec2{-4.0f + i, -9});
    piece->AddComponent<eng::Rigidbody2D>()->SetGravityScale(0);
    lagoon.FallIntoAbyss(piece->AddComponent<AbyssItem>());
    debris.emplace_back(piece);
  }
  engine.Frame();
  EXPECT_TRUE(kept) << "the floating player is never cleaned up";
  EXPECT_TRUE(Listed(lagoon, item));
  EXPECT_FALSE(debris[0]) << "the oldest piece that may go went in its place";
  for (size_t i = 1; i < debris.size(); ++i) EXPECT_TRUE(debris[i]) << i;
}

// A hard hit, the player's fall into the lagoon and a camera shake, with the switch on and off.
TEST_F(WaterAndFeedbackScenario, FightersPulsesFollowTheVibrationSwitch) {
  eng::RecordingHapticsSink sink;
  eng::Haptics::SetSink(&sink);
  using H = eng::HapticType;
  for (const bool muted : {false, true}) {
    SCOPED_TRACE(muted ? "vibration off" : "vibration on");
    sink.pulses.clear();
    Player* player = LoadArena();
    ASSERT_NE(player, nullptr);
    if (muted)
      VibrationManager::script()->SetMuted();
    else
      VibrationManager::script()->SetNotMuted();
    ArenaFight* fight = eng::FindObjectsOfType<ArenaFight>().front();
    AITemplate* boar = fight->LivingEnemies().front();
    const eng::Vec2 at = boar->transform().position2();
    Place(*player, at - eng::Vec2{0, 2}, {0, 25});  // straight at it: force ratio 1
    engine.RunFrames(20);
    const auto hits = std::count(sink.pulses.begin(), sink.pulses.end(), H::LightImpact);
    Camera2D::script()->GetPlugin<Camera2DShake>()->Shake();
    const auto shaken = std::count(sink.pulses.begin(), sink.pulses.end(), H::LightImpact);
    player->Die();
    const auto falls = std::count(sink.pulses.begin(), sink.pulses.end(), H::Failure);
    if (muted) {
      EXPECT_TRUE(sink.pulses.empty()) << "nothing is felt with the switch off";
    } else {
      EXPECT_GE(hits, 1) << "a hard hit is felt";
      EXPECT_EQ(shaken, hits + 1) << "so is the camera shake";
      EXPECT_EQ(falls, 1) << "and the player's fall";
    }
  }
  VibrationManager::script()->SetNotMuted();
  eng::Haptics::SetSink(nullptr);
}

// The island run's ring with the sea round it: an enemy of the first segment knocked off an edge.
struct SeaRoundTheRing : WaterAndFeedbackScenario {
  struct Fall {
    bool died = false, inWater = false, splashed = false;
    eng::Vec2 at, velocity;
    eng::Vec2 splashInView;  // where it went in, in the camera's viewport then (0..1 inside)
  };
  AITemplate* LoadIslandEnemy() {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Island"));
    engine.RunFrames(2);
    GameRules* rules = GameRules::script();
    SegmentCreator* creator = rules ? rules->segmentCreator.Get() : nullptr;
    LevelSegment* segment = creator ? creator->GetCurrentSegment() : nullptr;
    if (!segment || segment->GetLivingEnemies().empty()) return nullptr;
    return segment->GetLivingEnemies().front().Get();
  }
  // Knocks the enemy from `from` at `velocity` and runs four seconds: it leaves the ring, falls in, settles.
  Fall KnockOff(AITemplate& enemy, eng::Vec2 from, eng::Vec2 velocity) {
    Fall fall;
    AbyssItem* item = enemy.gameObject().GetComponent<AbyssItem>();
    EXPECT_NE(item, nullptr);
    if (!item) return fall;
    Place(enemy, from, velocity);
    for (int frame = 0; frame < 4 * 60; ++frame) {
      engine.Frame();
      if (!fall.inWater && item->isInAbyss) {
        fall.inWater = true;
        fall.splashed = !eng::FindObjectsOfType<EnterWaterEffect>().empty();
        const eng::Vec2 at = enemy.transform().position2();
        const eng::Vec3 view = eng::Camera::main()->WorldToViewportPoint(eng::Vec3{at.x, at.y, 0});
        fall.splashInView = {view.x, view.y};
      }
    }
    fall.died = enemy.HasDied();
    fall.at = enemy.transform().position2();
    fall.velocity = enemy.thisRigidbody->velocity();
    return fall;
  }
};

TEST_F(SeaRoundTheRing, AnEnemyKnockedOffAnyEdgeSplashesAndComesToRestInSight) {
  struct Case {
    const char* edge;
    eng::Vec2 from, velocity;
  } cases[] = {
      {"top", {2, 5.5f}, {0, 30}},
      {"top, a hard shove", {-2, 5}, {0, 60}},
      {"bottom", {3, -5.5f}, {0, -30}},
      {"left", {-5.5f, 1}, {-30, 0}},
      {"upper right", {4, 4}, {25, 25}},
      {"lower left, slowly", {-4, -4}, {-6, -6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    AITemplate* enemy = LoadIslandEnemy();
    ASSERT_NE(enemy, nullptr);
    const Fall fall = KnockOff(*enemy, c.from, c.velocity);
    EXPECT_TRUE(fall.died) << "counted out as it leaves the ring";
    EXPECT_TRUE(fall.inWater);
    EXPECT_TRUE(fall.splashed);
    EXPECT_LT(fall.at.length(), 10.0f) << "held back near the ring";
    EXPECT_GT(fall.at.length(), 7.0f) << "outside the ring";
    EXPECT_LT(fall.velocity.length(), 0.05f) << "at rest";
    SCOPED_TRACE(testing::Message() << "rests at " << fall.at.x << ", " << fall.at.y << "; went in at "
                                    << fall.splashInView.x << ", " << fall.splashInView.y << " of the view");
    // The camera frames the fighters still in play, so the splash is seen at the view's edge.
    EXPECT_GT(fall.splashInView.x, -0.02f);
    EXPECT_LT(fall.splashInView.x, 1.02f);
    EXPECT_GT(fall.splashInView.y, -0.02f) << "the splash is seen";
    EXPECT_LT(fall.splashInView.y, 1.02f) << "the splash is seen";
  }
}

TEST_F(SeaRoundTheRing, AScreenshotOfASplashOffTheTopEdge) {
  eng::RenderSystem render(engine,
                           eng::RenderDevice::Create(eng::RenderBackend::Software, 1280, 720, "Brumlo"),
                           eng::FrameRateSettings{-1, 0});
  AITemplate* enemy = LoadIslandEnemy();
  ASSERT_NE(enemy, nullptr);
  AbyssItem* item = enemy->gameObject().GetComponent<AbyssItem>();
  ASSERT_NE(item, nullptr);
  engine.RunSeconds(0.5f);
  Place(*enemy, {1.5f, 5.5f}, {0, 30});
  for (int i = 0; i < 120 && !item->isInAbyss; ++i) engine.Frame();
  engine.RunFrames(8);
  ASSERT_TRUE(item->isInAbyss);
  const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "water";
  std::filesystem::create_directories(folder);
  const std::filesystem::path png = folder / "splash_top.png";
  ExpectNoRawTerms();
  ASSERT_TRUE(render.device()->SavePng(png.string()));
  std::printf("water screenshot: %s\n", png.c_str());
  EXPECT_FALSE(eng::FindObjectsOfType<EnterWaterEffect>().empty()) << "the splash is on screen";
  EXPECT_GT(std::filesystem::file_size(png), 10000u);
}

}  // namespace
