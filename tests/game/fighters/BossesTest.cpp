// The bosses' own moves away from content: the first boss's teleport spot and distance queries, the
// fifth boss's glove-and-lunge cycle (walking its move table), and the tomb's kill count.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "FighterFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/fighters/enemies/AIBoss1.h"
#include "game/fighters/enemies/AIBoss5.h"
#include "game/fighters/enemies/BossTomb.h"

namespace {

using eng::Vec2;

struct BossesTest : test::FighterTest {
  static constexpr int GROUND_LAYER = 8;
  // A wide floor (a trigger on the ground layer) whose top is at y = 0.
  eng::GameObject* Floor(float width) {
    eng::GameObject* floor = engine.CreateObject("Floor");
    floor->SetLayer(GROUND_LAYER);
    floor->transform().SetPosition(Vec2{0, -5});
    auto* box = floor->AddComponent<eng::BoxCollider2D>();
    box->SetSize({width, 10});
    box->SetIsTrigger(true);
    return floor;
  }
  template <class B>
  B* Boss(Vec2 at) {
    B* boss = Fighter<B>("boss", at, "Enemy", false);
    boss->ground = eng::LayerMask(1 << GROUND_LAYER);
    boss->gameObject().SetActive(true);
    Step();
    return boss;
  }
};

TEST_F(BossesTest, DistanceQueriesKeepTheFirstOfEqualsAndAnswerEmptyLists) {
  EXPECT_EQ(AIBoss1::GetMinDist({0, 0}, {}), std::numeric_limits<float>::max());
  EXPECT_FLOAT_EQ(AIBoss1::GetMinDist({0, 0}, {{3, 4}, {0, 2}, {6, 8}}), 2.0f);
  EXPECT_EQ(AIBoss1::GetMinXPos({}), Vec2(0, 0));
  EXPECT_EQ(AIBoss1::GetMaxXPos({}), Vec2(0, 0));
  const std::vector<Vec2> points = {{1, 0}, {-2, 1}, {-2, 5}, {4, 0}, {4, 3}};
  EXPECT_EQ(AIBoss1::GetMinXPos(points), Vec2(-2, 1));
  EXPECT_EQ(AIBoss1::GetMaxXPos(points), Vec2(4, 0));
}

TEST_F(BossesTest, TheTeleportSpotIsTheSurfaceFarthestFromTargetAndBossOrItsOwnPlace) {
  Fighter("player", {-6, 0.5f}, "Player");
  auto* boss = Boss<AIBoss1>({-3, 0.5f});
  EXPECT_TRUE(boss->FindSurfacePositions().empty()) << "no ground at all";
  EXPECT_EQ(boss->FindNewTeleportSpot(), boss->thisRigidbody->position()) << "it rises where it stands";

  Floor(20);  // x from -10 to 10
  Step();
  const std::vector<Vec2> surface = boss->FindSurfacePositions();
  // Rays from x = -3 .. -32 and -3 .. 26: only those with the floor 3 units to both sides count.
  ASSERT_FALSE(surface.empty());
  for (const Vec2& p : surface) {
    EXPECT_GE(p.x, -7.0f - 1e-3f);
    EXPECT_LE(p.x, 7.0f + 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
  }
  EXPECT_NEAR(boss->FindNewTeleportSpot().x, 7.0f, 1e-3f) << "farthest from both, at the right edge";
}

TEST_F(BossesTest, TheFifthBossFiresItsGloveThenLungesOnlyFromTheGround) {
  // The ring seen from above: the boss stands inside its floor.
  Fighter("player", {4, -2}, "Player");
  auto* boss = Boss<AIBoss5>({0, -2});
  EXPECT_EQ(boss->_mode, AIBoss5::Mode::Moving);
  // From 0.75 s in the moving phase, the first move comes a quarter second later.
  engine.RunSeconds(0.3f);
  EXPECT_EQ(boss->_attacks, 1) << "the glove fired first";
  EXPECT_EQ(boss->_mode, AIBoss5::Mode::Waiting);
  // In the air at the next turn: no lunge, the glove is not fired again either.
  engine.RunSeconds(1.6f);
  EXPECT_EQ(boss->_attacks, 1);
  EXPECT_LT(std::abs(boss->thisRigidbody->velocity().x), 0.5f);
  // With ground under it, the next turn lunges at the target.
  Floor(40);
  Step();
  ASSERT_TRUE(boss->IsGrounded({0, 0}, boss->checkOffset));
  for (int i = 0; i < 100 && boss->_attacks == 1; ++i) Step();
  EXPECT_EQ(boss->_attacks, 0) << "the lunge came";
  Step();
  EXPECT_GT(boss->thisRigidbody->velocity().x, 0.5f) << "towards the target on the right";
}

TEST_F(BossesTest, TheTombWritesKillsInTheirShortestForm) {
  EXPECT_EQ(BossTomb::FormatKills(0), "0");
  EXPECT_EQ(BossTomb::FormatKills(12), "12");
  EXPECT_EQ(BossTomb::FormatKills(2.5f), "2.5");
}

}  // namespace
