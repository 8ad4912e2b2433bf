// The conditions of the end-of-run and menu lists that follow the run: the logo interlude of this
// run, and one boss reward per boss that fell.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/modes/RulesIsland.h"
#include "game/ui/menu/IntroBreaker.h"
#include "game/ui/overlays/resolver/ConditionBossClearedInRun.h"
#include "game/ui/overlays/resolver/ConditionLogoIntro.h"

namespace {

TEST(EndOfRunConditionsTest, TheLogoConditionHoldsUntilTheLogoPlayedInThisRun) {
  eng::Engine engine;
  auto* condition = engine.CreateObject("Logo")->AddComponent<ConditionLogoIntro>();
  // The flag is static and outlives the test, so it is set before the first check and put back at
  // the end for later tests.
  IntroBreaker::SetWasPlayed(false);
  EXPECT_TRUE(condition->MeetsCondition());
  EXPECT_TRUE(condition->MeetsCondition()) << "a test only looks";
  IntroBreaker::SetWasPlayed(true);
  EXPECT_FALSE(condition->MeetsCondition());
  IntroBreaker::SetWasPlayed(false);
}

TEST(EndOfRunConditionsTest, EveryBossThatFellInTheRunEarnsOneShowing) {
  eng::Engine engine;
  eng::GameObject* rulesObject = engine.CreateObject("Rules");
  // The rules object stays inactive throughout; the test uses only its event.
  rulesObject->SetActive(false);
  auto* rules = rulesObject->AddComponent<RulesIsland>();
  auto* condition = engine.CreateObject("Boss")->AddComponent<ConditionBossClearedInRun>();
  condition->rules.Reset(rules);
  // The rules are assigned before this frame and the bosses fall after it, so the condition has
  // had a frame to start with its rules set.
  engine.Frame();
  EXPECT_FALSE(condition->MeetsCondition()) << "no boss yet";
  rules->BossCleared.Invoke();
  rules->BossCleared.Invoke();
  EXPECT_TRUE(condition->MeetsCondition());
  EXPECT_TRUE(condition->MeetsCondition()) << "a test only looks";
  // Only picking uses up a showing: 2 cleared less 1 picked leaves 1, and the second pick leaves
  // 0. The number of bosses cleared stays at 2.
  condition->Picked();
  EXPECT_TRUE(condition->MeetsCondition()) << "the second boss";
  condition->Picked();
  EXPECT_FALSE(condition->MeetsCondition());
  EXPECT_EQ(condition->BossesCleared(), 2);
}

}  // namespace
