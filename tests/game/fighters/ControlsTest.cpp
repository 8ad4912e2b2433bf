/*
 * Feeds fingers to the touch control schemes and checks which scheme claims them, the angles they
 * yield and the order of their events. Scheme creates a control, logs its events in seen and runs
 * a frame so that it subscribes. Down, MoveTo and Up then play the part of an input device by
 * updating a finger's record and dispatching it through the shared resolver. The last test
 * replaces these helpers with scripted touches that pass through the input system.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "game/fighters/controls/CornerTouch.h"
#include "game/fighters/controls/MultitouchManager.h"
#include "game/fighters/controls/MultitouchResolverTouch.h"
#include "game/fighters/controls/SingleTouchControls.h"
#include "game/fighters/controls/SwipeControls.h"

namespace {

// Without an input system the screen is 1920 x 1080 at 96 dpi: 0.3 cm is about 11.3 pixels.
constexpr float SCREEN_W = 1920, SCREEN_H = 1080;

struct ControlsTest : ::testing::Test {
  eng::Engine engine;
  std::vector<std::string> seen;

  // Looked up on each call instead of being stored, since a test may initialise the manager again
  // in another mode.
  MultitouchResolver& Resolver() { return *MultitouchManager::script()->GetResolver(); }

  template <class T>
  T* Scheme(CornerTouch::Type type = CornerTouch::Type::Everything, const std::string& name = "") {
    T* scheme = engine.CreateObject("Controls")->AddComponent<T>();
    scheme->type = type;
    // With two schemes in one test the prefix tells them apart: "L" logs "L.Down", while an empty
    // name logs plain "Down".
    std::string tag = name.empty() ? "" : name + ".";
    scheme->Down.Add(scheme, [this, tag] { seen.push_back(tag + "Down"); });
    scheme->Up.Add(scheme, [this, tag] { seen.push_back(tag + "Up"); });
    scheme->MoveStarted.Add(scheme, [this, tag] { seen.push_back(tag + "MoveStarted"); });
    scheme->Move.Add(scheme, [this, tag] { seen.push_back(tag + "Move"); });
    engine.Frame();  // starts it: it subscribes to the resolver
    return scheme;
  }
  void Down(int id, eng::Vec2 at) {
    // Passing true creates the record if the finger is new; false only looks it up. The position
    // is set before dispatching, because handlers read it from the record.
    FingerData* f = Resolver().GetFingerData(id, true);
    f->pos = at;
    Resolver().DispatchFingerDown(*f);
  }
  void MoveTo(int id, eng::Vec2 at) {
    FingerData* f = Resolver().GetFingerData(id, true);
    f->pos = at;
    Resolver().DispatchFingerMove(*f);
  }
  void Up(int id) {
    FingerData* f = Resolver().GetFingerData(id, true);
    // Dispatched before the record is removed, so the handlers can still read the finger's last
    // position.
    Resolver().DispatchFingerUp(*f);
    Resolver().RemoveFingerData(id);
  }
};

TEST(CornerTouchArea, RegionsAreStrictAboutTheMiddleLines) {
  using T = CornerTouch::Type;
  struct Case {
    T type;
    eng::Vec2 p;
    bool inside;
  };
  // Points are fractions of the screen with y growing upwards. A coordinate of exactly 0.5 is in
  // neither half, and only Everything accepts it. The last case uses the value 3, which matches no
  // region even though its point lies in LowerLeft.
  const Case cases[] = {
      {T::Everything, {0.5f, 0.5f}, true},  {T::Left, {0.5f, 0.2f}, false},
      {T::Right, {0.5f, 0.2f}, false},      {T::Left, {0.49f, 0.9f}, true},
      {T::Right, {0.51f, 0.1f}, true},      {T::UpperLeft, {0.2f, 0.8f}, true},
      {T::UpperLeft, {0.2f, 0.5f}, false},  {T::UpperRight, {0.8f, 0.8f}, true},
      {T::LowerLeft, {0.2f, 0.2f}, true},   {T::LowerRight, {0.8f, 0.2f}, true},
      {T::LowerRight, {0.8f, 0.8f}, false}, {static_cast<T>(3), {0.2f, 0.2f}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CornerTouch::IsInArea(c.type, c.p), c.inside)
        << static_cast<int>(c.type) << " at " << c.p.x << "," << c.p.y;
}

TEST_F(ControlsTest, FingersAreClaimedByRegionAndANewerFingerTakesOver) {
  auto* left = Scheme<CornerTouch>(CornerTouch::Type::Left, "L");
  auto* right = Scheme<CornerTouch>(CornerTouch::Type::Right, "R");
  // 100 / 1920 is about 0.05 and 1800 / 1920 about 0.94, so each finger falls in one half only.
  Down(1, {100, 500});
  Down(2, {1800, 500});
  EXPECT_EQ(left->fingerId, 1);
  EXPECT_EQ(right->fingerId, 2);
  Down(3, {200, 300});  // takes the left claim over
  EXPECT_EQ(left->fingerId, 3);
  Up(1);  // no longer claimed: nothing
  Up(3);
  Up(2);
  EXPECT_EQ(left->fingerId, -1);
  EXPECT_EQ(right->fingerId, -1);
  // The takeover logs a second L.Down without an L.Up for finger 1, so a listener cannot expect
  // the two to come in pairs.
  EXPECT_EQ(seen, (std::vector<std::string>{"L.Down", "R.Down", "L.Down", "L.Up", "R.Up"}));
  // A finger on the middle line belongs to neither half.
  Down(4, {SCREEN_W / 2, 100});
  // 960 / 1920 is exactly 0.5, which the strict comparisons refuse on both sides.
  EXPECT_EQ(left->fingerId, -1);
  EXPECT_EQ(right->fingerId, -1);
}

TEST_F(ControlsTest, SwipeDirectionIsTheAngleFromTheTouchDownPoint) {
  auto* swipe = Scheme<SwipeControls>();
  struct Case {
    eng::Vec2 delta;
    float angle;
  };
  // Angles run counter-clockwise from the right; straight left is 180 and straight down is -90,
  // not 270.
  const Case cases[] = {{{100, 0}, 0}, {{0, 100}, 90}, {{-100, 0}, 180}, {{0, -100}, -90}, {{60, 60}, 45}};
  for (const Case& c : cases) {
    seen.clear();
    const eng::Vec2 start{900, 500};
    Down(0, start);
    MoveTo(0, start + c.delta * 0.05f);  // 5 px: below 0.3 cm, no move yet
    EXPECT_FALSE(swipe->IsTresholdPassed());
    MoveTo(0, start + c.delta);
    EXPECT_NEAR(swipe->GetAngle(), c.angle, 1e-3f);
    // The force is a unit vector whatever the length of the swipe: (60, 60) gives an x of about
    // 0.707.
    EXPECT_NEAR(swipe->GetForce().x, std::cos(c.angle * eng::DEG2RAD), 1e-4f);
    Up(0);
    // MoveStarted comes when the threshold is passed, and Move waits for the release, just ahead
    // of Up.
    EXPECT_EQ(seen, (std::vector<std::string>{"Down", "MoveStarted", "Move", "Up"}));
  }
}

TEST_F(ControlsTest, ShortSwipeGivesNoMoveAndAReturningSwipeStillMoves) {
  auto* swipe = Scheme<SwipeControls>();
  Down(0, {500, 500});
  MoveTo(0, {508, 500});  // 8 px, about 0.21 cm
  Up(0);
  EXPECT_EQ(seen, (std::vector<std::string>{"Down", "Up"}));
  seen.clear();
  Down(0, {500, 500});
  // 20 px are about 0.53 cm, past the threshold. Once passed it stays passed, so coming back to
  // the start does not cancel the move.
  MoveTo(0, {520, 500});
  MoveTo(0, {500, 500});  // back on the touch-down point: direction 0
  Up(0);
  EXPECT_EQ(seen, (std::vector<std::string>{"Down", "MoveStarted", "Move", "Up"}));
  EXPECT_NEAR(swipe->GetAngle(), 0.0f, 1e-5f);
}

TEST_F(ControlsTest, SingleTouchSpinsOneTurnPerSecondAndHoldsAfterRelease) {
  auto* single = Scheme<SingleTouchControls>();
  // Scheme has already run one frame, so 59 more make 60, one second at 1/60 s each.
  engine.RunFrames(59);  // one second of frames in all
  EXPECT_NEAR(single->ratio, 1.0f, 0.02f);
  Down(0, {10, 10});
  EXPECT_EQ(seen, (std::vector<std::string>{"Down", "MoveStarted"}));
  Up(0);
  const float atRelease = single->ratio;
  engine.RunFrames(3);  // 0.05 s: still holding
  EXPECT_FLOAT_EQ(single->ratio, atRelease);
  // Nine frames, 0.15 s, after the release the hold is over and the ratio grows again. Move is the
  // last event here, whereas a swipe ends with Up.
  engine.RunFrames(6);
  EXPECT_GT(single->ratio, atRelease);
  EXPECT_EQ(seen.back(), "Move");
}

TEST_F(ControlsTest, TouchResolverGivesDownsInOrderAndACanceledFingerStaysClaimed) {
  eng::InputSystem input(engine);
  input.SetScreen(1920, 1080, 96);
  MultitouchManager::script()->_mode = MultitouchManager::Mode::Touch;
  // The manager is initialised in touch mode before Scheme runs, because the control subscribes to
  // the resolver that is current when it starts.
  MultitouchManager::script()->InitManager();
  auto* left = Scheme<CornerTouch>(CornerTouch::Type::Left, "L");
  std::vector<int> downs;
  Resolver().onFingerDown.Add([&](FingerData& f) { downs.push_back(f.GetFingerId()); });
  eng::ScriptedInput script;
  script.AddTouch(0, 2, eng::TouchPhase::Began, {1500, 500})
      .AddTouch(0, 1, eng::TouchPhase::Began, {100, 500})
      .AddTouch(2, 1, eng::TouchPhase::Canceled, {100, 500})
      .AddTouch(4, 3, eng::TouchPhase::Moved, {120, 520});  // began unseen: a down comes first
  input.Play(script);
  engine.RunFrames(6);
  // Downs follow the order of the script, 2 before 1, not the order of the ids.
  EXPECT_EQ(downs, (std::vector<int>{2, 1, 3}));
  // The canceled finger 1 kept its claim, and finger 3 at x = 120 took it over. Finger 2 at x =
  // 1500 is in the right half and never reached this scheme.
  EXPECT_EQ(left->fingerId, 3);
  EXPECT_NE(Resolver().GetFingerData(1, false), nullptr);  // canceled: record kept, no up
  EXPECT_EQ(seen, (std::vector<std::string>{"L.Down", "L.Down"}));
}

}  // namespace
