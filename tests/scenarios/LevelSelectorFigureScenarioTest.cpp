// The menu's level selector from content, headless on the virtual clock: its figure wanders, now
// and then pushing itself sideways on its stage and sliding to a stop, never off the stage and
// never up or down. The picture is saved under the build folder's screenshots/soundctl/.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scenarios/IslandSceneFixture.h"

#include "game/fighters/enemies/LevelSeletorAI.h"

namespace {

struct LevelSelectorFigureScenario : IslandSceneFixture {
  LevelSelectorFigureScenario() : IslandSceneFixture("soundctl") {}
};

TEST_F(LevelSelectorFigureScenario, TheFigureWandersSidewaysOnItsStage) {
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Menu"));
  engine.Frame();
  const std::vector<LevelSeletorAI*> figures = eng::FindObjectsOfType<LevelSeletorAI>();
  ASSERT_EQ(figures.size(), 1u);
  LevelSeletorAI* figure = figures.front();
  EXPECT_EQ(figure->gameObject().name, "Figure");
  ASSERT_NE(figure->thisRigidbody.Get(), nullptr);
  const eng::Vec2 start = figure->transform().position2();

  // Pushes begun over 40 s: a push every 2 to 3 s with a chance of seven in ten.
  int pushes = 0;
  float lastSpeed = 0, left = start.x, right = start.x;
  for (int frame = 0; frame < 40 * 60; ++frame) {
    if (frame == 8 * 60)
      Shoot("menu_level_selector_figure", 2);  // before the menu's first hint covers it
    else
      engine.Frame();
    const float speed = std::fabs(figure->thisRigidbody->velocity().x);
    if (speed > lastSpeed + 0.5f) ++pushes;
    lastSpeed = speed;
    const eng::Vec2 at = figure->transform().position2();
    left = std::min(left, at.x);
    right = std::max(right, at.x);
    ASSERT_NEAR(at.y, start.y, 1e-3f) << "frame " << frame << ": sideways only";
    ASSERT_LT(std::fabs(at.x - start.x), 3) << "frame " << frame << ": it stays on its stage";
  }
  EXPECT_GE(pushes, 6);
  EXPECT_LE(pushes, 20);
  EXPECT_GT(right - left, 0.5f) << "it wanders";
  EXPECT_FALSE(figure->HasDied());
}

}  // namespace
