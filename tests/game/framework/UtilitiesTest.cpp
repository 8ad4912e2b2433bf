/*
 * Covers assorted helpers on a simulated screen with simulated input: camera lookup, conversions
 * between world and canvas, physics limits, scrolling, and several small demo components. Tests
 * place objects with known sizes, run enough frames or seconds for a tween, a force or a timer to
 * act, and compare with values worked out by hand. Keys are pushed as events and stay held until a
 * release is pushed, so tests that press several keys release them between steps.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/utils/CameraUtils.h"
#include "game/framework/EnableOnPlay.h"
#include "game/framework/LayerSortingOrderReadme.h"
#include "game/framework/MovementTest.h"
#include "game/framework/PatternTest.h"
#include "game/framework/utils/MathUtils.h"
#include "game/framework/utils/ScreenUtils.h"
#include "game/framework/utils/ScrollRectHandlers.h"
#include "game/framework/utils/ScrollRectHelpers.h"
#include "game/framework/utils/TarnwickExtensions.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/ui/UiFixture.h"

#include "engine/core/Scene.h"
#include "game/framework/DebugRestart.h"

namespace {

using eng::Vec2;

// The UI fixture's 1920 x 1080 screen and a main camera at world (0, 0) showing 10 units of height.
struct UtilitiesTest : test::UiFixture {
  eng::Camera* MakeCamera(const std::string& name, Vec2 at = {}) {
    auto* go = engine.CreateObject(name);
    go->transform().SetPosition(eng::Vec3{at.x, at.y, -10});
    auto* c = go->AddComponent<eng::Camera>();
    // This is half the visible height, hence 10 units from top to bottom.
    c->orthographicSize = 5;
    return c;
  }
};

TEST_F(UtilitiesTest, CameraByNameIsCachedAndFoundOnceEnabled) {
  EXPECT_EQ(CameraUtils::FindCameraByName("CameraUI"), nullptr);
  EXPECT_EQ(CameraUtils::FindCameraByName("CameraUI"), nullptr);
  eng::Camera* ui = MakeCamera("CameraUI");
  EXPECT_EQ(CameraUtils::FindCameraByName("CameraUI"), ui) << "a miss is searched again";
  EXPECT_EQ(CameraUtils::GetCachedCamera("CameraUI"), ui);
  // Destroyed immediately, so the next lookup meets a cache entry whose camera is already gone.
  eng::DestroyImmediate(&ui->gameObject());
  EXPECT_EQ(CameraUtils::GetCachedCamera("CameraUI"), nullptr) << "a destroyed camera is dropped";
  eng::Camera* again = MakeCamera("CameraUI");
  EXPECT_EQ(CameraUtils::FindCameraByName("CameraUI"), again);
}

TEST_F(UtilitiesTest, ScreenSizeInWorldUnits) {
  eng::Camera* camera = MakeCamera("Main", {3, 4});
  Vec2 size = ScreenUtils::GetScreenSizeInWorldCoords(*camera);
  // The width is the height times the aspect ratio, 10 * 1920 / 1080, or about 17.78. The camera
  // stands at (3, 4) to show that its position does not enter the result.
  EXPECT_NEAR(size.x, 10.0f * 1920 / 1080, 1e-3f);
  EXPECT_NEAR(size.y, 10.0f, 1e-4f);
}

TEST_F(UtilitiesTest, EnableOnPlaySwitchesItsCanvasOn) {
  auto* go = engine.CreateObject("hud");
  auto* canvas = go->AddComponent<eng::Canvas>();
  // Switched off before the component is added, and no frame is run before the check, so the
  // canvas must come on during AddComponent itself.
  canvas->SetEnabled(false);
  go->AddComponent<EnableOnPlay>();
  EXPECT_TRUE(canvas->enabled());
}

TEST_F(UtilitiesTest, AnchoredPositionOfAWorldPointOnAScreenPanel) {
  // Cameras convert against the default screen (no render system here): the UI is given the same.
  input.SetScreen(1280, 720, 96);
  engine.Frame();
  eng::Camera* main = MakeCamera("Main");
  // The tag makes this the camera used when the call below passes no camera.
  main->gameObject().tag = "MainCamera";
  auto* canvas = MakeCanvas("hud");
  auto* panel = MakeRect(*canvas, "panel", {100, 0}, {400, 400});
  eng::Canvas::ForceUpdateCanvases();
  // 72 pixels per world unit, 2/3 pixel per canvas unit: world (1, 1) is 108 canvas units right of
  // and above the screen's centre; the panel's centre is 100 right of it.
  Vec2 p =
      TarnwickExtensions::GetAnchoredPositionForOtherElement(*panel, eng::Vec3{1, 1, 0}, nullptr, nullptr);
  // 108 units right of the screen's centre less the panel's own 100 leaves 8. The panel is not
  // shifted vertically, so y keeps the full 108.
  EXPECT_NEAR(p.x, 8, 1e-3f);
  EXPECT_NEAR(p.y, 108, 1e-3f);
  // Another camera for the world element.
  eng::Camera* side = MakeCamera("Side", {1, 1});
  p = TarnwickExtensions::GetAnchoredPositionForOtherElement(*panel, eng::Vec3{1, 1, 0}, nullptr, side);
  // The side camera stands at (1, 1) and sees the point at the middle of the screen, so only the
  // panel's offset remains: 0 - 100 = -100.
  EXPECT_NEAR(p.x, -100, 1e-3f);
  EXPECT_NEAR(p.y, 0, 1e-3f);
}

TEST_F(UtilitiesTest, BodyOperationsMoveAddForceAndClamp) {
  auto* body = engine.CreateObject("body")->AddComponent<eng::Rigidbody2D>();
  body->SetGravityScale(0);
  body->SetPosition({1, 1});
  // Angles are in degrees from the +x axis, so 90 moves straight up by 2, from (1, 1) to (1, 3).
  MathUtils::MoveWithAngle(*body, 90, 2);
  EXPECT_NEAR(body->position().x, 1, 1e-5f);
  EXPECT_NEAR(body->position().y, 3, 1e-5f);

  body->SetVelocity({5, -7});
  // The axes are limited separately and keep their signs: 5 becomes 2 and -7 becomes -3.
  MathUtils::LimitVelocity(*body, 2, 3);
  EXPECT_NEAR(body->velocity().x, 2, 1e-5f);
  EXPECT_NEAR(body->velocity().y, -3, 1e-5f);
  body->SetAngularVelocity(-400);
  MathUtils::LimitAngularVelocity(*body, 100);
  EXPECT_NEAR(body->angularVelocity(), -100, 1e-3f);
  MathUtils::LimitAngularVelocity(*body, -5);  // a negative limit is that limit, not a fault
  EXPECT_NEAR(body->angularVelocity(), -5, 1e-3f);

  // Clears what the limit checks left behind, so the velocity below comes from the force alone.
  body->SetVelocity({0, 0});
  body->SetAngularVelocity(0);
  MathUtils::AddForceWithAngle(*body, 0, 10);
  // A force changes the velocity only when physics steps, so some frames have to pass.
  engine.RunFrames(3);
  EXPECT_GT(body->velocity().x, 0) << "pushed along +x";
  EXPECT_NEAR(body->velocity().y, 0, 1e-4f);
}

// A view 400 high over content 2000 high. The scroll rect and the helper share the viewport's
// object and point at the same content.
struct ScrollFixture : UtilitiesTest {
  eng::ScrollRect* scroll = nullptr;
  ScrollRectHelpers* helpers = nullptr;
  eng::RectTransform* content = nullptr;
  void SetUp() override {
    auto* canvas = MakeCanvas("list");
    auto* viewport = MakeImage(*canvas, "view", {0, 0}, {400, 400});
    content = MakeRect(*viewport, "content", {0, 0}, {400, 2000});
    scroll = viewport->gameObject().AddComponent<eng::ScrollRect>();
    scroll->content = content;
    helpers = viewport->gameObject().AddComponent<ScrollRectHelpers>();
    helpers->content = content;
    engine.Frame();
  }
};

TEST_F(ScrollFixture, ScrollToTweensTheVerticalPositionToTheChild) {
  auto* row = MakeRect(*content, "row", {0, -500}, {400, 100});
  helpers->ScrollTo(row, 0, 0.5f, eng::Ease::Linear);
  // Twice the tween's 0.5 s, so the position has settled.
  engine.RunSeconds(1);
  // 1 - (-0.5 * 100 + 500 - 0) / 2000
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 450.0f / 2000, 1e-3f);
}

TEST_F(ScrollFixture, ScrollToATargetDestroyedInTheFirstFrameDoesNothing) {
  auto* row = MakeRect(*content, "row", {0, -500}, {400, 100});
  float before = scroll->verticalNormalizedPosition();
  helpers->ScrollTo(row, 0, 0.5f, eng::Ease::Linear);
  // The request is already made when its target goes, so the helper must neither move the list nor
  // leave a tween running.
  eng::Destroy(&row->gameObject());
  engine.RunSeconds(1);
  EXPECT_EQ(scroll->verticalNormalizedPosition(), before);
  EXPECT_EQ(eng::Tweens::activeCount(), 0u);
}

TEST_F(ScrollFixture, BeginDragIsRelayed) {
  auto* handlers = scroll->gameObject().AddComponent<ScrollRectHandlers>();
  int begun = 0;
  handlers->BeginDragHandler.Add([&] { ++begun; });
  // Two moves of one drag must still count as a single beginning.
  Gesture({0, 0}, {{0, 60}, {0, 120}});
  EXPECT_EQ(begun, 1);
}

TEST_F(UtilitiesTest, MovementTestPushesSidewaysUnderItsLimitAndJumpsOnlyWhenAllowed) {
  eng::GameObject* go = engine.CreateObject("Mover");
  auto* body = go->AddComponent<eng::Rigidbody2D>();
  // Without gravity, any vertical speed later on can come only from a jump.
  body->SetGravityScale(0);
  auto* mover = go->AddComponent<MovementTest>();
  mover->_rigidbody.Reset(body);
  mover->_maxVelocityX = 2;
  input.Push(eng::InputEvent::Key(true, eng::KeyCode::D));
  engine.RunSeconds(2);
  // Two seconds are enough to reach the limit, so the later check compares with a speed that
  // should no longer grow.
  const float pushed = body->velocity().x;
  EXPECT_GT(pushed, 1.5f);
  engine.RunSeconds(2);
  EXPECT_LE(body->velocity().x, pushed + 0.01f) << "no push while at the limit";
  // Both held: each force under its own limit; the leftward one brings the speed back down.
  input.Push(eng::InputEvent::Key(true, eng::KeyCode::LeftArrow));
  engine.RunSeconds(1);
  EXPECT_LT(body->velocity().x, pushed);
  input.Push(eng::InputEvent::Key(false, eng::KeyCode::D));
  input.Push(eng::InputEvent::Key(false, eng::KeyCode::LeftArrow));

  input.Push(eng::InputEvent::Key(true, eng::KeyCode::W));
  engine.RunFrames(3);
  EXPECT_EQ(body->velocity().y, 0) << "no jump without _useJump";
  input.Push(eng::InputEvent::Key(false, eng::KeyCode::W));
  // The release gets a frame of its own, so the W that follows counts as a new press and not as a
  // key still held.
  engine.Frame();
  mover->_useJump = true;
  input.Push(eng::InputEvent::Key(true, eng::KeyCode::W));
  engine.RunFrames(3);
  EXPECT_GT(body->velocity().y, 0);
}

TEST_F(UtilitiesTest, PatternTestLaysItsGridOfTrailsAndMovesThemUpAfterAWhile) {
  // Owned here and kept outside the scene; it outlives both patterns that copy from it.
  std::unique_ptr<eng::GameObject> prefab = engine.CreateDetached("Trail");
  prefab->AddComponent<eng::LineRenderer>();
  prefab->AddComponent<PointTrail>();
  struct Case {
    int x, y;
  } cases[] = {{3, 2}, {0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    auto* pattern = engine.CreateObject("Pattern")->AddComponent<PatternTest>();
    pattern->_patternPrefab.Reset(prefab->GetComponent<PointTrail>());
    pattern->_xAmount = c.x;
    pattern->_yAmount = c.y;
    pattern->_spaceX = 0.5f;
    // The grid is laid in this frame, so the amounts and the spacing have to be set before it.
    engine.Frame();
    ASSERT_EQ(pattern->allTrail().size(), static_cast<size_t>(c.x * c.y));
    if (c.x == 0) {
      engine.RunSeconds(0.5f);  // waits and moves nothing, without failing
      // An empty grid has no first or last trail, so the position checks below must be skipped.
      continue;
    }
    // Column i, row j at (0.5 i - 0.75, 0.4 j - 0.4): centred on the origin.
    const PointTrail* last = pattern->allTrail().back().Get();
    // The last trail is i = 2, j = 1: x is 0.5 * 2 - 0.75 = 0.25 and y is 0.4 - 0.4 = 0.
    EXPECT_NEAR(last->transform().position2().x, 0.25f, 1e-5f);
    EXPECT_NEAR(last->transform().position2().y, 0.0f, 1e-5f);
    EXPECT_NEAR(pattern->allTrail().front()->transform().position2().x, -0.75f, 1e-5f);
    EXPECT_NEAR(pattern->allTrail().front()->transform().position2().y, -0.4f, 1e-5f);
    engine.RunSeconds(0.1f);
    EXPECT_NEAR(last->transform().position2().y, 0.0f, 1e-5f) << "still waiting";
    engine.RunSeconds(0.15f);
    // The lowest row started at -0.4, so one unit up puts it at 0.6, and no trail may be below
    // that.
    for (const auto& trail : pattern->allTrail()) EXPECT_GE(trail->transform().position2().y, 0.6f - 1e-5f);
    EXPECT_NEAR(last->transform().position2().y, 1.0f, 1e-5f) << "one unit up";
  }
}

TEST_F(UtilitiesTest, TheSortingReadmeCountsTheOrderUpOnceASecondAndTheChildrenFollow) {
  eng::GameObject* root = engine.CreateObject("Root");
  auto* order = root->AddComponent<LayerSortingOrder>();
  order->sortingLayer = "Front";
  eng::GameObject* child = engine.CreateObject("Child");
  child->transform().SetParent(&root->transform());
  auto* childSprite = child->AddComponent<eng::SpriteRenderer>();
  auto* childOrder = child->AddComponent<LayerSortingOrder>();
  // The child's own order, 3, acts as its distance above the root.
  childOrder->sortingOrder = 3;
  auto* readme = engine.CreateObject("Readme")->AddComponent<LayerSortingOrderReadme>();
  readme->_target.Reset(order);
  engine.RunSeconds(0.3f);
  EXPECT_EQ(order->sortingOrder, 0);
  EXPECT_EQ(childOrder->sortingOrder, 3);
  engine.RunSeconds(1.0f);  // 1.3 s
  // No count had happened by 0.3 s, one has by 1.3 s and a second by 1.7 s, which places the steps
  // about a second apart with the first after less than one.
  EXPECT_EQ(order->sortingOrder, 1);
  engine.RunSeconds(0.4f);  // 1.7 s
  EXPECT_EQ(order->sortingOrder, 2);
  EXPECT_EQ(childOrder->sortingOrder, 5) << "the child keeps its place above the root";
  // The sprite takes the combined order, 2 + 3 = 5, and also the layer name that was set on the
  // root alone.
  EXPECT_EQ(childSprite->sortingOrder, 5);
  EXPECT_EQ(childSprite->sortingLayerName, "Front");
}

TEST_F(UtilitiesTest, DebugRestartReloadsTheActiveSceneWhenRIsReleased) {
  int builds = 0;
  eng::SceneManager::RegisterScene("Level", [&](eng::Scene& s) {
    // Counting the builds makes a reload visible, as the scene's name stays the same.
    ++builds;
    s.CreateObject("restart")->AddComponent<DebugRestart>();
  });
  eng::SceneManager::LoadSceneNow("Level");
  ASSERT_EQ(builds, 1);
  input.Push(eng::InputEvent::Key(true, eng::KeyCode::R));
  engine.Frame();
  EXPECT_EQ(builds, 1) << "pressing alone does nothing";
  input.Push(eng::InputEvent::Key(false, eng::KeyCode::R));
  // The release is read in one frame, and the second leaves room for the reload to take effect.
  engine.RunFrames(2);
  EXPECT_EQ(builds, 2);
}

}  // namespace
