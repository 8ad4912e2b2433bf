// The screen looks from content, headless on the virtual clock and drawn by the software renderer:
// the screen flash, the island's wheel cover and vignette, the menu's shutter, the shutter with a
// logo, gull wakes and a snapped shore. Each picture is saved under the build folder's
// screenshots/look/.
#include <gtest/gtest.h>

#include "scenarios/ScenePath.h"
#include "BuildPaths.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"
#include "game/framework/Resources.h"
#include "game/world/camera/CameraShader.h"
#include "game/world/camera/CameraShaderTransition.h"
#include "game/world/camera/ScreenFlash.h"
#include "game/world/decorations/Decoration.h"
#include "game/world/decorations/PathTerrain.h"
#include "game/world/effects/PointTrail.h"
#include "scenarios/ContentSceneFixture.h"

namespace {

// Every pixel position sampled in the tests below is in this 640 by 360 picture, so (WIDTH / 2,
// HEIGHT / 4) is column 320, row 90, a spot in the sky.
constexpr int WIDTH = 640, HEIGHT = 360;

// Compares each colour channel on its own, limit included, and ignores alpha.
bool Near(eng::Color a, eng::Color b, float tolerance) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// DO_IN_TRANSITION is static and outlives a test, so it is cleared on the way in and again on the
// way out: a scene must not open covered because an earlier test left the flag set.
struct LookScenario : test::ContentSceneFixture {
  LookScenario() : ContentSceneFixture("brumlo-look") { CameraShaderTransition::DO_IN_TRANSITION = false; }
  ~LookScenario() override {
    // The overlay was built on *render and the renderer on the base fixture's engine, so they go
    // in that order, before the base class is torn down.
    uiOverlay.reset();
    render.reset();
    CameraShaderTransition::DO_IN_TRANSITION = false;
  }

  // A small scene of its own: a sky camera over the sea, and the given templates.
  // The render system comes first, as in the game: looks join it when they are enabled.
  eng::Camera* Stage() {
    // Stage may be called twice in one test: the renderer is kept, while loading the empty scene
    // drops the earlier camera, sea and templates.
    StartDrawing();
    EXPECT_TRUE(eng::SceneManager::LoadSceneNow("Empty"));
    eng::GameObject* cam = engine.CreateObject("Main Camera");
    cam->transform().SetPosition(eng::Vec3{0, 0, -10});
    auto* camera = cam->AddComponent<eng::Camera>();
    camera->orthographicSize = 4;
    camera->backgroundColor = eng::Color(0.29f, 0.64f, 0.88f, 1);
    eng::GameObject* sea = engine.CreateObject("Sea");
    sea->transform().SetPosition(eng::Vec2{0, -3});
    eng::VectorShape water;
    water.kind = eng::ShapeKind::RoundedBox;
    water.size = {20, 3};
    // Without a corner radius the rounded box is a plain rectangle.
    water.cornerRadius = 0;
    water.fillColor = eng::Color(0.16f, 0.45f, 0.7f, 1);
    sea->AddComponent<eng::SpriteRenderer>()->SetShape(water);
    return camera;
  }
  // A template that fails to load is recorded as a failure but still returned as null, so a test
  // that uses the result has to assert on it first.
  eng::GameObject* Place(const std::string& templatePath, eng::Vec2 at = {}) {
    eng::GameObject* copy = test::PlaceTemplate(templatePath, at);
    EXPECT_NE(copy, nullptr) << templatePath;
    return copy;
  }
  void StartDrawing() {
    // Repeated calls keep the first device, so Stage, the tests and Shoot can each ask for drawing
    // and Pixel still reads the same screen.
    if (render) return;
    render = std::make_unique<eng::RenderSystem>(engine, eng::SoftwareDevice::Create(WIDTH, HEIGHT, 2));
    uiOverlay = std::make_unique<eng::UiOverlay>(ui, *render);
  }
  // Taking a picture plays one more frame, which counts in the timing: RunFrames(2) and then Shoot
  // shows the third frame.
  void Shoot(const std::string& name) {
    StartDrawing();
    engine.Frame();
    const std::filesystem::path out = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "look";
    std::filesystem::create_directories(out);
    ExpectNoRawTerms();
    EXPECT_TRUE(render->device()->SavePng((out / (name + ".png")).string()));
  }
  // Draws nothing itself: it reads what the last frame left on the device, and needs StartDrawing
  // to have run.
  eng::Color Pixel(int x, int y) { return render->device()->ReadPixel(x, y); }

  eng::UiSystem ui{engine};
  std::unique_ptr<eng::RenderSystem> render;
  std::unique_ptr<eng::UiOverlay> uiOverlay;
};

TEST_F(LookScenario, TheScreenFlashesAndHidesItsContainerAtTheEnd) {
  Stage();
  StartDrawing();
  Place("templates/look/ScreenFlash.json");
  engine.Frame();
  ASSERT_NE(ScreenFlash::script(), nullptr);
  eng::GameObject* container = ScreenFlash::script()->_container.Get();
  ASSERT_NE(container, nullptr);
  EXPECT_FALSE(container->activeSelf());
  // The comma runs a frame first and samples afterwards, so this is the sky with the flash at
  // rest.
  const eng::Color before = (engine.Frame(), Pixel(WIDTH / 2, HEIGHT / 4));
  ScreenFlash::script()->Flash();
  engine.RunFrames(2);
  Shoot("screen_flash");
  EXPECT_TRUE(container->activeSelf());
  // The resting sky has a red of about 0.29, so the flash has to lift it above about 0.49.
  EXPECT_GT(Pixel(WIDTH / 2, HEIGHT / 4).r, before.r + 0.2f) << "the sky goes bright";
  engine.RunSeconds(0.6f);
  EXPECT_FALSE(container->activeSelf()) << "the clip's last event hides it";
}

TEST_F(LookScenario, TheWheelCoversTheIslandAndTheVignetteStays) {
  eng::Camera* camera = Stage();
  auto* vignette = camera->gameObject().AddComponent<CameraShaderVignette>();
  vignette->shader = "Vignette";
  Place("templates/look/WheelTransition.json");
  Place("templates/Props/Gull.json", {-2, 1});
  StartDrawing();
  engine.RunFrames(2);
  Shoot("vignette");
  // Both samples lie over the sky, whose own blue is 0.88, so the difference comes from the
  // vignette and not from the scene.
  EXPECT_LT(Pixel(1, 1).b, Pixel(WIDTH / 2, HEIGHT / 2 - 40).b - 0.3f) << "dark corners";

  auto* wheel = eng::FindObjectOfType<CameraShaderTransition>();
  ASSERT_NE(wheel, nullptr);
  bool covered = false;
  wheel->Show([&] { covered = true; });
  // With Shoot's own frame the wheel has had six frames, about 0.1 s, and must be caught part of
  // the way.
  engine.RunFrames(5);
  Shoot("wheel_transition");
  EXPECT_GT(wheel->ratio, 0.3f);
  EXPECT_LT(wheel->ratio, 0.9f);
  // By the check below 26 frames have passed since Show, enough for the callback to have run.
  engine.RunFrames(20);
  EXPECT_TRUE(covered);
  Shoot("wheel_covered");
  EXPECT_TRUE(Near(Pixel(WIDTH / 2, HEIGHT / 2), eng::Color(0.078f, 0.086f, 0.11f, 1), 0.02f));
}

TEST_F(LookScenario, TheShutterClosesWithItsLogo) {
  Stage();
  Place("templates/ScreenTransition.json");
  auto* shutter = eng::FindObjectOfType<CameraShaderTransition>();
  ASSERT_NE(shutter, nullptr);
  StartDrawing();
  engine.Frame();
  shutter->Show();
  engine.RunFrames(5);
  Shoot("shutter_transition");

  // The logo variant: the cover is drawn over the game camera, the logo camera draws on top.
  Stage();
  eng::GameObject* logoCam = engine.CreateObject("CameraTransition");
  // A hundred units to the side, the logo is out of the main camera's view and only this camera
  // draws it.
  logoCam->transform().SetPosition(eng::Vec3{100, 0, -10});
  auto* logoCamera = logoCam->AddComponent<eng::Camera>();
  logoCamera->orthographicSize = 4;
  logoCamera->depth = 10;
  // Clearing nothing keeps the cover already drawn beneath; a cleared background would wipe it
  // out.
  logoCamera->clearFlags = eng::CameraClearFlags::Nothing;
  eng::GameObject* logo = engine.CreateObject("Logo");
  logo->transform().SetPosition(eng::Vec2{100, 0});
  eng::VectorShape badge;
  badge.kind = eng::ShapeKind::RoundedBox;
  badge.size = {3, 1.2f};
  badge.cornerRadius = 0.4f;
  badge.fillColor = eng::Color(1, 0.82f, 0.4f, 1);
  auto* logoSprite = logo->AddComponent<eng::SpriteRenderer>();
  logoSprite->SetShape(badge);
  auto* withLogo = eng::GameObject::Find("Main Camera")->AddComponent<CameraShaderTransitonShutterWithLogo>();
  // The fields are filled in before the next frame runs and before Show starts the cover.
  withLogo->shader = "Shutter";
  withLogo->backgroundColor = eng::Color(0.08f, 0.09f, 0.11f, 1);
  withLogo->_logo = logoSprite;
  engine.Frame();
  withLogo->Show();
  engine.RunFrames(20);
  Shoot("shutter_with_logo");
  EXPECT_FLOAT_EQ(logoSprite->color.a, 1) << "the logo is fully shown once covered";
  // The badge's red is 1 and the cover's 0.08, so only the logo can pass here.
  EXPECT_GT(Pixel(WIDTH / 2, HEIGHT / 2).r, 0.8f) << "the logo over the cover";
  // The bare sky's red of 0.29 would fail this, so the cover must reach the corner.
  EXPECT_LT(Pixel(10, 10).r, 0.15f) << "the cover around it";
}

TEST_F(LookScenario, AShoreSnappedToItsRockWithAGullWake) {
  Stage();
  eng::GameObject* shore = Place("templates/look/Shore.json", {0, -1.5f});
  ASSERT_NE(shore, nullptr);
  // The content is stored snapped: snapping again moves nothing.
  for (auto* d : shore->GetComponentsInChildren<Decoration>()) {
    const eng::Vec2 before = d->transform().position2();
    const float turn = d->transform().rotation();
    d->SnapToMesh();
    EXPECT_NEAR(eng::Vec2::Distance(d->transform().position2(), before), 0, 1e-3f) << d->gameObject().name;
    // Angles wrap: a turn from 0 to 359.98 degrees counts as -0.02 here, not as nearly a full
    // circle.
    EXPECT_NEAR(std::remainder(d->transform().rotation() - turn, 360.0f), 0, 0.05f) << d->gameObject().name;
  }
  for (auto* g : shore->GetComponentsInChildren<DecorationGround>()) {
    const eng::Vec2 before = g->transform().position2();
    g->Snap();
    EXPECT_NEAR(eng::Vec2::Distance(g->transform().position2(), before), 0, 1e-3f) << g->gameObject().name;
  }
  for (auto* t : shore->GetComponentsInChildren<DecorationTerrain>()) {
    // A copy, not a reference, since Snap works on the same points that are compared afterwards.
    const std::vector<eng::Vec2> before = t->decoration->points;
    t->Snap();
    for (size_t i = 0; i < before.size(); ++i)
      EXPECT_NEAR(eng::Vec2::Distance(t->decoration->points[i], before[i]), 0, 1e-3f) << i;
  }
  eng::GameObject* gull = Place("templates/Props/Gull.json", {-3, 2});
  ASSERT_NE(gull, nullptr);
  StartDrawing();
  for (int i = 0; i < 120; ++i) {
    // Over 120 frames the gull goes from x = -3 to 2.95 while bobbing 0.3 up and down, so its path
    // is far longer than the 1.5 units of wake expected below.
    gull->transform().SetPosition(eng::Vec2{-3 + 0.05f * static_cast<float>(i), 2 + 0.3f * std::sin(static_cast<float>(i) * 0.1f)});
    engine.Frame();
  }
  Shoot("shore_and_wake");
  auto* wake = gull->GetComponentInChildren<PointTrail>();
  ASSERT_NE(wake, nullptr);
  // The count stays at 1.5 / 0.15 = 10 however far the gull has flown.
  EXPECT_EQ(wake->positions().size(), 10u) << "1.5 units of 0.15";
}

}  // namespace
