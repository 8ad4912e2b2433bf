// The enemy's overhead widget follows its fighter's life, hides at death and comes back full when
// the fighter is resurrected; the menu's wandering creature pushes itself sideways now and then.
#include <gtest/gtest.h>

#include "FighterFixture.h"
#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fighters/enemies/AITemplateBoss.h"
#include "game/fighters/enemies/AttackAndDefence.h"
#include "game/fighters/enemies/LevelSeletorAI.h"

namespace {

struct EnemyWidgetTest : test::FighterTest {};

TEST_F(EnemyWidgetTest, TheWidgetShowsLevelAndStrengthHidesAtDeathAndComesBackFull) {
  Creature* enemy = Fighter("Boar", {0, 0}, "Untagged", false);
  eng::GameObject* widgetObject = engine.CreateObject("Widget");
  widgetObject->transform().SetParent(&enemy->transform());
  auto* label = engine.CreateObject("Label")->AddComponent<eng::Text>();
  auto* bar = engine.CreateObject("Bar")->AddComponent<eng::Image>();
  auto* widget = widgetObject->AddComponent<AttackAndDefence>();
  widget->_textAttack.Reset(label);
  widget->_barStrength.Reset(bar);
  enemy->gameObject().SetActive(true);
  Step();
  PushForce* push = widget->GetPushForce();
  ASSERT_EQ(push, enemy->pushForce.Get());
  EXPECT_EQ(label->text(), "LVL " + std::to_string(push->GetEnemyLevel()));
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  // A fighter that does not regenerate hides its widget when it runs out of life.
  push->NoLife();
  EXPECT_FALSE(widgetObject->activeSelf());
  widget->Revert();
  EXPECT_TRUE(widgetObject->activeSelf());
  widget->Died(enemy, {});
  EXPECT_FALSE(widgetObject->activeSelf());
  widget->Revert();
  EXPECT_TRUE(widgetObject->activeSelf());
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  // Destroyed, it no longer follows the push force.
  eng::Destroy(widgetObject);
  Step();
  push->NoLife();
  push->LifeChanged();
}

// The label read back from the strength would show 1 for a level-5 boss (its strength grows by 1/30
// per level): a boss shows its own level, an animal the level its strength reads.
TEST_F(EnemyWidgetTest, ABossShowsItsOwnLevelAnAnimalItsStrengthsLevel) {
  for (int level : {4, 8, 12}) {
    SCOPED_TRACE(level);
    auto* boss = Fighter<AITemplateBoss>("Boss", {0, 0}, "Enemy", false);
    boss->level = level;  // the boss adds one when it is created
    eng::GameObject* widgetObject = engine.CreateObject("Widget");
    widgetObject->transform().SetParent(&boss->transform());
    auto* label = engine.CreateObject("Label")->AddComponent<eng::Text>();
    auto* widget = widgetObject->AddComponent<AttackAndDefence>();
    widget->_textAttack.Reset(label);
    boss->gameObject().SetActive(true);
    Step();
    EXPECT_EQ(boss->level, level + 1);
    EXPECT_EQ(label->text(), "LVL " + std::to_string(level + 1));
    EXPECT_LE(boss->pushForce->GetEnemyLevel(), 2) << "what the strength alone would have shown";
  }
}

TEST_F(EnemyWidgetTest, TheMenuCreatureWandersSidewaysEveryTwoToThreeSeconds) {
  eng::Random::InitState(7);
  auto* wanderer = Fighter<LevelSeletorAI>("Wanderer", {0, 0});
  int pushes = 0;
  float lastX = 0;
  for (int frame = 0; frame < 50 * 12; ++frame) {
    Step();
    const float vx = wanderer->thisRigidbody->velocity().x;
    if (std::abs(vx - lastX) > 0.5f) ++pushes;
    lastX = vx;
    EXPECT_NEAR(wanderer->thisRigidbody->velocity().y, 0, 1e-3f) << "only sideways";
  }
  EXPECT_GE(pushes, 2);
  EXPECT_LE(pushes, 6) << "about one chance every 2 to 3 s over 12 s";
}

}  // namespace
