// Fighters against each other on the test arena, headless on the virtual clock and steered through
// the swipe scheme's signals: one swipe from the ring's centre at a boar near the edge, in each of
// four directions (and at the heavier bear), shoves the animal off the ring while the player
// bounces off it and stays on (the fighters' bodies bounce off each other; a boss's much less). Pictures of the swipe before and
// after are saved under the build folder's screenshots/fighters/. On the island, a pause freezes the
// fighters' bodies mid-push and a resume gives them their motion back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "BuildPaths.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/fighters/controls/Controls.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/pause/PauseManager.h"
#include "game/framework/utils/MathUtils.h"
#include "game/world/props/MaskContainer.h"
#include "game/world/segments/ArenaFight.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/SegmentCreator.h"
#include "IslandSceneFixture.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

// A swipe through the player's scheme: a short hold aimed at `at`, then the release.
void SwipeAt(eng::Engine& engine, Player& player, eng::Vec2 at) {
  Controls* controls = player.movement->controls.Get();
  ASSERT_NE(controls, nullptr);
  const float angle = MathUtils::GetAngleToTargetInDegrees(player.transform().position2(), at, false);
  controls->ratio = -angle / 360.0f;
  controls->MoveStarted.Invoke();
  engine.RunFrames(6);
  controls->Move.Invoke();
}

struct SwipeAtTheEdge : test::ContentSceneFixture {
  SwipeAtTheEdge() : ContentSceneFixture("brumlo-swipe") {}

  // The arena with one of its animals alone (the first boar, or the bear), `at` from the centre,
  // and the player at the centre.
  Player* Place(eng::Vec2 at, const std::string& animal = "Boar") {
    eng::Random::InitState(7);  // the same fight whatever ran before
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Arena"));
    engine.Frame();
    const std::vector<AITemplate*> enemies = eng::FindObjectsOfType<ArenaFight>().front()->LivingEnemies();
    target.Reset();
    for (AITemplate* enemy : enemies) {
      if (!target && enemy->gameObject().name == animal)
        target.Reset(enemy);
      else
        eng::DestroyImmediate(&enemy->gameObject());
    }
    Player* player = PlayerController::script()->GetPlayer();
    player->thisRigidbody->SetPosition({0, 0});
    if (target) target->thisRigidbody->SetPosition(at);
    engine.Frame();
    return player;
  }
  eng::Ref<AITemplate> target;
};

TEST_F(SwipeAtTheEdge, OneSwipeShovesTheEnemyOffAndThePlayerStaysOnTheRing) {
  struct Case {
    eng::Vec2 direction;
    const char* animal;
  };
  const Case cases[] = {{{1, 0}, "Boar"}, {{0, 1}, "Boar"}, {{-1, 0}, "Boar"}, {{0, -1}, "Boar"}, {{0, 1}, "Bear"}};
  for (const Case& c : cases) {
    const eng::Vec2 d = c.direction;
    SCOPED_TRACE(std::string(c.animal) + " towards (" + std::to_string(d.x) + ", " + std::to_string(d.y) + ")");
    Player* player = Place(d * 5.0f, c.animal);
    ASSERT_TRUE(player && target);
    const float ring = MaskContainer::script()->dist;
    SwipeAt(engine, *player, target->transform().position2());
    float furthest = 0;
    for (int frame = 0; frame < 240 && !player->HasDied(); ++frame) {
      engine.Frame();
      furthest = std::max(furthest, player->transform().position2().length());
    }
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->HasDied()) << "the animal went off the ring";
    EXPECT_FALSE(player->HasDied());
    EXPECT_LT(furthest, ring - 1.0f) << "the player bounced off it, well inside the ring";
  }
}

TEST_F(SwipeAtTheEdge, PicturesOfTheSwipeBeforeAndAfter) {
  eng::RenderSystem render(engine,
                           eng::RenderDevice::Create(eng::RenderBackend::Software, 1280, 720, "Brumlo"),
                           eng::FrameRateSettings{-1, 0});
  Player* player = Place({5, 1});
  ASSERT_TRUE(player && target);
  const std::filesystem::path folder = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "fighters";
  std::filesystem::create_directories(folder);
  SwipeAt(engine, *player, target->transform().position2());
  ASSERT_TRUE(render.device()->SavePng((folder / "swipe_at_the_edge_before.png").string()));
  engine.RunSeconds(1.5f);
  ASSERT_TRUE(target);
  EXPECT_TRUE(target->HasDied());
  EXPECT_FALSE(player->HasDied());
  ASSERT_TRUE(render.device()->SavePng((folder / "swipe_at_the_edge_after.png").string()));
}

struct PauseMidPush : IslandSceneFixture {
  PauseMidPush() : IslandSceneFixture("fighters") {}
};

TEST_F(PauseMidPush, APauseHoldsTheFightersBodiesAndAResumeGivesTheirMotionBack) {
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  WaitForBossIntro();
  engine.RunSeconds(0.5f);
  Player* player = ThePlayer();
  LevelSegment* segment = Creator(*rules)->GetCurrentSegment();
  ASSERT_TRUE(player && segment);
  ASSERT_FALSE(segment->GetLivingEnemies().empty());
  eng::Ref<AITemplate> enemy(segment->GetLivingEnemies().front().Get());
  ASSERT_TRUE(enemy);

  // The enemy shoved across the ring, the player swiping after it.
  enemy->thisRigidbody->SetVelocity({-6, 3});
  SwipeAt(engine, *player, enemy->transform().position2());
  engine.RunFrames(3);
  PauseManager* pause = PauseManager::script();
  ASSERT_NE(pause, nullptr);
  const eng::Vec2 enemyVelocity = enemy->thisRigidbody->velocity();
  const eng::Vec2 playerVelocity = player->thisRigidbody->velocity();
  ASSERT_GT(enemyVelocity.length(), 1.0f);
  ASSERT_GT(playerVelocity.length(), 1.0f);
  pause->PauseAll();  // as the pause screen and the death offers do
  const eng::Vec2 enemyAt = enemy->transform().position2(), playerAt = player->transform().position2();
  for (int frame = 0; frame < 40; ++frame) {
    engine.Frame();
    ASSERT_EQ(enemy->transform().position2(), enemyAt) << "frame " << frame;
    ASSERT_EQ(player->transform().position2(), playerAt) << "frame " << frame;
  }
  pause->ResumeAll();
  EXPECT_EQ(enemy->thisRigidbody->velocity(), enemyVelocity);
  EXPECT_EQ(player->thisRigidbody->velocity(), playerVelocity);
  engine.RunFrames(10);
  EXPECT_GT((enemy->transform().position2() - enemyAt).length(), 0.1f) << "the enemy goes on";
  EXPECT_GT((player->transform().position2() - playerAt).length(), 0.1f) << "the player goes on";
}

}  // namespace
