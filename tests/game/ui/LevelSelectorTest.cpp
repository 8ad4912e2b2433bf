/*
 * Checks how a figure reacts to upgrades, level-ups and idle time, and how an image window follows
 * a figure. Two tests call static functions with tables of cases, while the others build live
 * objects and move game time on with the engine. The fixture wires a figure to an animator, an
 * upgrade tree and a reward ladder, and the tests fire the events of the last two by hand. Results
 * are read from the animator's float parameters, which start at a value outside the blend range so
 * that a write shows.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "game/progression/rewards/RewardLadder.h"
#include "game/progression/upgrades/CharacterUpgrades.h"
#include "game/progression/upgrades/UpgradeAttack.h"
#include "game/support/EconomyFixture.h"
#include "game/ui/menu/LevelSelectorAnimation.h"
#include "game/ui/menu/LevelSelectorCharacterImage.h"

namespace {

TEST(LevelSelectorBlend, EvenlySpacedStatesAreEachDrawn) {
  EXPECT_EQ(LevelSelectorAnimation::GetBlendValue(1), 0);
  EXPECT_EQ(LevelSelectorAnimation::GetBlendValue(0), 0) << "no states: no division by zero";
  // The expected blends are i / (n - 1) for n states, so 4 states give 0, 1/3, 2/3 and 1. The sets
  // are compared exactly, so a value off by one rounding step fails, and 400 draws make it all but
  // impossible to miss one of four even choices.
  struct Case {
    int states;
    std::set<float> values;
  } cases[] = {{2, {0, 1}}, {4, {0, 1.0f / 3, 2.0f / 3, 1}}};
  for (const Case& c : cases) {
    std::set<float> seen;
    for (int i = 0; i < 400; ++i) seen.insert(LevelSelectorAnimation::GetBlendValue(c.states));
    EXPECT_EQ(seen, c.values) << c.states;
  }
}

TEST(LevelSelectorWindow, TheWindowFollowsTheFigureAndStaysInsideTheImage) {
  // `d` is the lens position minus the figure position. The expected values fit 0.5 - (d + 1) *
  // 100 / size, held within 0..1, with size 1920 across and 1080 up. For d.x = 9 that is 0.5 -
  // 1000 / 1920, just below 0, so the window stops at 0.
  struct Case {
    eng::Vec2 d;
    eng::Vec2 uv;
  } cases[] = {{{-1, -1}, {0.5f, 0.5f}}, {{9, -1}, {0, 0.5f}}, {{40, 0}, {0, 0.5f - 100.0f / 1080}},
               {{-30, -40}, {1, 1}}, {{0, 20}, {1 - (100.0f / 1920 + 0.5f), 0}}};
  for (const Case& c : cases) {
    const eng::Vec2 at = LevelSelectorCharacterImage::WindowPosition(c.d);
    EXPECT_NEAR(at.x, c.uv.x, 1e-5) << c.d.x << "," << c.d.y;
    EXPECT_NEAR(at.y, c.uv.y, 1e-5) << c.d.x << "," << c.d.y;
  }
}

struct LevelSelectorTest : test::EconomyFixture {
  void SetUp() override {
    EconomyFixture::SetUp();
    using T = eng::AnimatorParameterType;
    // Floats start at UNSET, so a test can tell a blend that was written from one that was left
    // alone.
    for (const char* f : {"Random", "DoSomethingBlend", "IdleBlend", "UpgradeBlend"})
      machine.parameters.push_back({f, T::Float, UNSET});
    for (const char* t : {"Reset", "Blink", "DoSomething", "Upgrade", "LevelUp"})
      machine.parameters.push_back({t, T::Trigger});
    attack.baseValue = 10;
    tree.attack = &attack;
    tree.upgrades = {&attack};
  }
  // The object stays inactive until its references are set, so the figure finds them when it
  // wakes. It also fills `animator`, which Reacted() reads, so call this first.
  LevelSelectorAnimation* Figure() {
    eng::GameObject* go = engine.CreateObject("Figure");
    go->SetActive(false);
    animator = go->AddComponent<eng::Animator>();
    animator->controller = &machine;
    auto* figure = go->AddComponent<LevelSelectorAnimation>();
    figure->animator.Reset(animator);
    figure->upgrades = &tree;
    figure->ladder = &ladder;
    go->SetActive(true);
    return figure;
  }
  // Whether an upgrade reaction set its blend since the last look.
  bool Reacted() {
    // Reading also clears: the blend goes back to UNSET, so two calls in a row cannot report the
    // same reaction twice.
    const bool reacted = animator->GetFloat("UpgradeBlend") != UNSET;
    animator->SetFloat("UpgradeBlend", UNSET);
    return reacted;
  }
  void Buy() { attack.Upgraded.Invoke(); }

  static constexpr float UNSET = -1;
  eng::AnimatorController& machine = Asset<eng::AnimatorController>("figure_machine");
  UpgradeAttack& attack = Asset<UpgradeAttack>("attack");
  CharacterUpgrades& tree = Asset<CharacterUpgrades>("tree");
  RewardLadder& ladder = Asset<RewardLadder>("ladder");
  eng::Animator* animator = nullptr;
};

TEST_F(LevelSelectorTest, UpgradesReactAtMostOnceInTwoSecondsAndFidgetingPausesMeanwhile) {
  LevelSelectorAnimation* figure = Figure();
  engine.Frame();
  EXPECT_GE(animator->GetFloat("Random"), 0) << "the randomiser runs at once";
  Buy();
  EXPECT_FALSE(Reacted()) << "within the first 2 s of game time: no reaction";
  engine.RunSeconds(2.2f);
  Buy();
  EXPECT_TRUE(Reacted());
  engine.RunSeconds(1);
  Buy();
  EXPECT_FALSE(Reacted()) << "1 s after the last one";
  // This makes 2.5 s since the last reaction but 1.5 s since the refused purchase, so the next
  // check also shows that a refused purchase does not restart the 2 s block.
  engine.RunSeconds(1.5f);
  Buy();
  EXPECT_TRUE(Reacted()) << "2.5 s after the last one";
  ladder.LevelUpComplete.Invoke();  // block time 0: always; replaces the upgrade reaction

  // The fidget timer restarts 3 s after the last reaction, so nothing fidgets for at least 8 s.
  animator->SetFloat("DoSomethingBlend", UNSET);
  engine.RunSeconds(7.9f);
  EXPECT_EQ(animator->GetFloat("DoSomethingBlend"), UNSET);
  // Brings the total to 15.9 s, past the latest fidget at 3 + 12 = 15 s.
  engine.RunSeconds(8);
  EXPECT_NE(animator->GetFloat("DoSomethingBlend"), UNSET) << "within 3 + 12 s it fidgets again";

  // Disabled: upgrades no longer reach it.
  figure->gameObject().SetActive(false);
  engine.RunSeconds(3);
  // Reacted() last cleared the blend before the level-up, so the check below would also fail if
  // the level-up had written UpgradeBlend.
  Buy();
  EXPECT_FALSE(Reacted());
}

TEST_F(LevelSelectorTest, TheImageWindowIsOneFrameSquareAndFollowsTheFigure) {
  eng::GameObject* go = engine.CreateObject("Window");
  go->SetActive(false);
  auto* raw = go->AddComponent<eng::RawImage>();
  // Starts with a full-size window, so the width and height checked below must have been written
  // by the component.
  raw->uvRect = {0.3f, 0.3f, 1, 1};
  eng::GameObject* figure = engine.CreateObject("Figure");
  figure->transform().SetPosition(eng::Vec2(100, 50));
  eng::GameObject* lens = engine.CreateObject("Lens");
  auto* camera = lens->AddComponent<eng::Camera>();
  lens->transform().SetPosition(eng::Vec2(99, 49));  // 1 unit left of and below the figure
  auto* window = go->AddComponent<LevelSelectorCharacterImage>();
  window->_rawImage.Reset(raw);
  window->_target.Reset(figure);
  window->_camera.Reset(camera);
  go->SetActive(true);
  engine.Frame();
  EXPECT_FLOAT_EQ(raw->uvRect.width, 200.0f / 1920);
  EXPECT_FLOAT_EQ(raw->uvRect.height, 200.0f / 1080);
  EXPECT_FLOAT_EQ(raw->uvRect.x, 0.5f);
  EXPECT_FLOAT_EQ(raw->uvRect.y, 0.5f);
  figure->transform().SetPosition(eng::Vec2(90, 49));  // d.x = 9: clamped to the image's edge
  engine.Frame();
  EXPECT_FLOAT_EQ(raw->uvRect.x, 0);
}

}  // namespace
