// Training from content with scripted swipes: each push scores by how close its angle is to the
// target's and brings the next target, a target left alone times out (also while the game is
// paused), ten targets end the game, and the finished range leaves nothing dangling when the scene
// goes. Screenshots of a target go to build/screenshots/training/.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/StateController.h"
#include "game/framework/pause/PauseManager.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/training/RulesTraining.h"
#include "game/modes/training/TargetRange.h"
#include "scenarios/ModesSceneFixture.h"

namespace {

struct TrainingScenario : test::ModesSceneFixture {
  TrainingScenario() : ModesSceneFixture("brumlo-training", "training") {}

  RulesTraining* Start() {
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Training"));
    engine.RunFrames(3);
    rules = dynamic_cast<RulesTraining*>(GameRules::script());
    player = PlayerController::script() ? PlayerController::script()->GetPlayer() : nullptr;
    return rules;
  }
  TargetRange* Range() { return rules ? rules->targetRange.Get() : nullptr; }
  // A swipe from the middle of the screen at `angle` degrees (0 right, 90 up).
  void PushAt(float angle) {
    const eng::Vec2 middle{W / 2.0f, H / 2.0f};
    Swipe(middle, middle + eng::Vec2{1, 0}.Rotated(angle) * 160.0f);
    engine.RunFrames(5);
  }
  int Score() const { return static_cast<int>(player->scoreItem->GetScore()); }

  RulesTraining* rules = nullptr;
  Player* player = nullptr;
};

TEST(TrainingScoring, ThePushScoresByTheShortestAngleToTheTarget) {
  struct Case {
    float push, target;
    int points;
  };
  const Case cases[] = {{90, 90, 1000}, {72, 90, 900}, {0, 90, 500}, {270, 90, 0},
                        {-350, 10, 1000}, {190, 10, 0}, {725, 0, 972}};
  for (const Case& c : cases)
    EXPECT_EQ(RulesTraining::Points(RulesTraining::AngleRatio(c.push, c.target)), c.points)
        << c.push << " at " << c.target;
}

TEST_F(TrainingScenario, PushesScoreByAngleTenTargetsEndTheGame) {
  ASSERT_NE(Start(), nullptr);
  ASSERT_NE(player, nullptr);
  ASSERT_NE(Range(), nullptr);
  EXPECT_FALSE(player->thisRigidbody->simulated()) << "the fighter stands still";
  ASSERT_NE(Range()->oldTarget.Get(), nullptr);
  const eng::Vec2 center = Range()->transform().position2();
  const float angle = Range()->GetAngle();
  EXPECT_GE(angle, 0);
  EXPECT_LE(angle, 180);
  EXPECT_NEAR(eng::Vec2::Distance(Range()->oldTarget->transform().position2(), center), 3, 1e-3f);
  Shot("TrainingTarget");

  PushAt(angle);
  EXPECT_NEAR(Score(), 1000, 2) << "on the target";
  EXPECT_EQ(rules->targetsCleared, 1);
  EXPECT_LT(Range()->timePassedSinceNew, 0.2f) << "the next target's countdown starts from 0";

  PushAt(Range()->GetAngle() + 180);
  EXPECT_NEAR(Score(), 1000, 2) << "the opposite way scores nothing";
  EXPECT_EQ(rules->targetsCleared, 2);

  // A paused game does not stop the range's clock: the target times out.
  PauseManager::script()->PauseAll();
  engine.RunSeconds(1.4f);
  EXPECT_EQ(rules->targetsCleared, 3);
  PauseManager::script()->ResumeAll();

  engine.RunSeconds(1.3f * 6);
  EXPECT_EQ(rules->targetsCleared, 9);
  EXPECT_FALSE(rules->IsGameOver());
  PushAt(Range()->GetAngle() - 18);
  EXPECT_EQ(rules->targetsCleared, 10);
  EXPECT_NEAR(Score(), 1900, 3) << "18 degrees off scores 900";
  EXPECT_TRUE(rules->IsGameOver());
  engine.Frame();
  EXPECT_EQ(Range(), nullptr) << "the range goes with the last target";
  PushAt(90);
  EXPECT_NEAR(Score(), 1900, 3) << "a push after the tenth is not heard";
  // Leaving the scene runs the rules' destroy hook after the range is gone.
  ASSERT_TRUE(eng::SceneManager::LoadSceneNow("Empty"));
  engine.Frame();
}

TEST_F(TrainingScenario, WithoutAPushTenTargetsTimeOutAndTheGameEnds) {
  ASSERT_NE(Start(), nullptr);
  localization.SetLanguageAndCode("", "zh-CN", false);
  engine.RunFrames(2);
  Shot("TrainingTarget");
  engine.RunSeconds(12.3f);
  EXPECT_EQ(rules->targetsCleared, 9);
  engine.RunSeconds(0.6f);
  EXPECT_EQ(rules->targetsCleared, 10);
  EXPECT_TRUE(rules->IsGameOver());
  EXPECT_EQ(Score(), 0);
}

}  // namespace
