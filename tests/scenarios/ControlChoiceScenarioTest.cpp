// The island run spawns the control scheme the player chose, headless on the virtual clock with
// scripted touches: swiping by default (and for a stored choice that no longer exists), single
// touch when chosen. Under single touch the aim turns by itself, one turn a second clockwise; a
// touch starts the push and lifting the finger releases it in the direction aimed at then, which
// holds still for a moment after the release. The picture is saved under the build folder's
// screenshots/soundctl/.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scenarios/IslandSceneFixture.h"

#include "engine/input/InputEvent.h"
#include "game/fighters/controls/SingleTouchControls.h"
#include "game/fighters/controls/SwipeControls.h"

namespace {

struct ControlChoiceScenario : IslandSceneFixture {
  ControlChoiceScenario() : IslandSceneFixture("soundctl") {}

  static constexpr const char* CHOICE_KEY = "controls_main";

  void Touch(eng::InputEvent::Type type) {
    input.Push(eng::InputEvent::Finger(type, 1, {WIDTH * 0.5f, HEIGHT * 0.3f}));
  }
  // The angle between two directions in degrees, -180..180.
  static float AngleBetween(float a, float b) { return std::remainder(a - b, 360.0f); }
};

TEST_F(ControlChoiceScenario, TheRunSpawnsTheChosenScheme) {
  struct Row {
    const char* stored;  // nullptr: nothing stored
    bool singleTouch;
  };
  const Row rows[] = {{nullptr, false}, {"swipe", false}, {"single_touch", true}, {"tilt", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.stored ? row.stored : "<nothing>");
    if (row.stored) eng::Prefs::SetString(CHOICE_KEY, row.stored);
    ASSERT_NE(LoadIsland(), nullptr);
    const std::vector<Controls*> schemes = eng::FindObjectsOfType<Controls>();
    ASSERT_EQ(schemes.size(), 1u);
    EXPECT_EQ(schemes.front()->gameObject().name, "Controls1");
    EXPECT_EQ(dynamic_cast<SingleTouchControls*>(schemes.front()) != nullptr, row.singleTouch);
    EXPECT_EQ(dynamic_cast<SwipeControls*>(schemes.front()) != nullptr, !row.singleTouch);
    ASSERT_NE(ThePlayer(), nullptr) << "the player's fighter takes the spawned scheme";
    eng::SceneManager::LoadSceneNow("Empty");
  }
}

TEST_F(ControlChoiceScenario, UnderSingleTouchTheAimTurnsAndLiftingTheFingerPushesThatWay) {
  eng::Prefs::SetString(CHOICE_KEY, "single_touch");
  RulesIsland* rules = LoadIsland();
  ASSERT_NE(rules, nullptr);
  WaitForBossIntro();
  auto* scheme = dynamic_cast<SingleTouchControls*>(eng::FindObjectsOfType<Controls>().front());
  ASSERT_NE(scheme, nullptr);
  Player* player = ThePlayer();
  ASSERT_NE(player, nullptr);

  // A quarter of a second turns the aim a quarter turn clockwise.
  const float before = scheme->GetAngle();
  engine.RunFrames(15);
  EXPECT_NEAR(AngleBetween(scheme->GetAngle(), before), -90, 0.5f);

  Touch(eng::InputEvent::Type::FingerDown);
  engine.RunFrames(12);
  EXPECT_EQ(scheme->fingerId, 1) << "the finger is claimed";
  Shoot("single_touch_aiming");
  player->thisRigidbody->SetVelocity({0, 0});
  Touch(eng::InputEvent::Type::FingerUp);
  engine.Frame();
  const float released = scheme->GetAngle();
  EXPECT_EQ(scheme->fingerId, -1);
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(scheme->GetAngle(), released) << "the aim holds just after the release";
  const eng::Vec2 push = player->thisRigidbody->velocity();
  ASSERT_GT(push.length(), 1) << "lifting the finger pushes the fighter";
  const float pushedTowards = std::atan2(push.y, push.x) * 180 / 3.14159265f;
  EXPECT_NEAR(AngleBetween(pushedTowards, released), 0, 10) << "the push goes where the aim pointed";
  engine.RunFrames(6);
  EXPECT_LT(AngleBetween(scheme->GetAngle(), released), -20) << "and turns on afterwards";
}

}  // namespace
