#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiOverlay.h"
#include "tests/engine/ui/UiFixture.h"

using eng::Color;
using eng::Vec2;

namespace {

// A 200 x 100 software screen under a main camera showing one world unit per pixel, world (0, 0)
// at the screen's centre; screen-space canvases are 2160 x 1080 units (10.8 units per pixel).
struct UiOverlayTest : test::UiFixture {
  eng::RenderSystem render{engine, eng::SoftwareDevice::Create(200, 100, 1)};
  std::unique_ptr<eng::UiOverlay> overlay;
  eng::Camera* mainCamera = nullptr;

  void SetUp() override {
    ASSERT_NE(render.device(), nullptr);
    overlay = std::make_unique<eng::UiOverlay>(ui, render);
    input.SetScreen(200, 100, 96);
    mainCamera = MakeCamera("Main Camera", {0, 0}, {0, 0, 1, 1}, 0);
    mainCamera->gameObject().tag = "MainCamera";
  }
  void TearDown() override { overlay.reset(); }

  eng::Camera* MakeCamera(const std::string& name, Vec2 at, eng::Rect viewport, float depth) {
    auto* go = engine.CreateObject(name);
    go->transform().SetPosition(eng::Vec3{at.x, at.y, -10});
    auto* c = go->AddComponent<eng::Camera>();
    c->orthographicSize = 50;
    c->rect = viewport;
    c->depth = depth;
    c->backgroundColor = Color::Black();
    return c;
  }
  // A world-space canvas of 20 x 20 world units following an object at `at`, filled with one image
  // of `color`.
  eng::Image* WorldPanel(const std::string& name, Vec2 at, Color color, const std::string& cameraName = "") {
    auto* holder = engine.CreateObject(name + "Holder");
    holder->transform().SetPosition(at);
    auto* go = engine.CreateObject(name);
    go->transform().SetParent(&holder->transform(), false);
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->renderMode = eng::RenderMode::WorldSpace;
    canvas->worldCameraName = cameraName;
    canvas->rectTransform().SetSizeDelta({20, 20});
    auto* img = MakeImage(*canvas, name + "Image", {0, 0}, {20, 20});
    img->SetColor(color);
    return img;
  }
  // ReadPixel counts y down from the top.
  bool Is(int x, int y, Color want) {
    Color c = render.device()->ReadPixel(x, y);
    return std::abs(c.r - want.r) < 0.1f && std::abs(c.g - want.g) < 0.1f && std::abs(c.b - want.b) < 0.1f;
  }
};

const Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1}, BLACK{0, 0, 0, 1};

TEST_F(UiOverlayTest, WorldCanvasesCoverRenderersAndScreenCanvasesCoverEverything) {
  auto* square = engine.CreateObject("square");  // pixels 70..130 x 20..80
  auto* sprite = square->AddComponent<eng::SpriteRenderer>();
  eng::VectorShape shape;
  shape.kind = eng::ShapeKind::Polygon;
  shape.points = {{-30, -30}, {30, -30}, {30, 30}, {-30, 30}};
  sprite->SetShape(shape);
  sprite->color = GREEN;
  sprite->sortingOrder = 1000;         // the highest order in the world still stays under the UI
  WorldPanel("panel", {20, 0}, BLUE);  // pixels 110..130 x 40..60
  auto* screen = MakeCanvas("hud");
  MakeImage(*screen, "banner", {0, 0}, {216, 108})->SetColor(RED);  // pixels 90..110 x 45..55
  engine.Frame();

  EXPECT_TRUE(Is(100, 50, RED)) << "screen-space UI over the world canvas and the sprite";
  EXPECT_TRUE(Is(120, 50, BLUE)) << "world-space UI over the sprite";
  EXPECT_TRUE(Is(80, 50, GREEN));
  EXPECT_TRUE(Is(5, 5, BLACK));
}

TEST_F(UiOverlayTest, WorldCanvasIsDrawnByItsNamedCameraElseByTheMainCamera) {
  // "Side" shows world x -110..-10 in the screen's right half, above the main camera.
  MakeCamera("Side", {-60, 0}, {0.5f, 0, 0.5f, 1}, 1);
  WorldPanel("named", {-60, 0}, BLUE, "Side");
  WorldPanel("unknown", {-60, 30}, RED, "NoSuchCamera");  // falls back to the main camera
  engine.Frame();

  EXPECT_TRUE(Is(150, 50, BLUE)) << "through the named camera";
  EXPECT_TRUE(Is(40, 50, BLACK)) << "not through the main camera as well";
  EXPECT_TRUE(Is(40, 20, RED)) << "through the main camera";
  EXPECT_TRUE(Is(150, 20, BLACK)) << "not through the named camera";
}

TEST_F(UiOverlayTest, WorldCanvasIsHitThroughItsCamerasScreenToWorld) {
  mainCamera->transform().SetPosition(eng::Vec3{500, 0, -10});
  auto* target = WorldPanel("panel", {500, 0}, BLUE);
  auto* clicks = target->gameObject().AddComponent<test::ClickOnly>();
  engine.Frame();
  EXPECT_TRUE(Is(100, 50, BLUE));

  using T = eng::InputEvent::Type;
  input.Push(eng::InputEvent::Finger(T::FingerDown, 1, {100, 50}));
  engine.Frame();
  input.Push(eng::InputEvent::Finger(T::FingerUp, 1, {100, 50}));
  engine.Frame();
  EXPECT_EQ(clicks->clicks, 1);

  input.Push(eng::InputEvent::Finger(T::FingerDown, 1, {150, 50}));  // world (550, 0): beside it
  engine.Frame();
  input.Push(eng::InputEvent::Finger(T::FingerUp, 1, {150, 50}));
  engine.Frame();
  EXPECT_EQ(clicks->clicks, 1);
}

TEST_F(UiOverlayTest, RemovedOverlayDrawsNothing) {
  MakeImage(*MakeCanvas("hud"), "banner", {0, 0}, {216, 108})->SetColor(RED);
  engine.Frame();
  EXPECT_TRUE(Is(100, 50, RED));
  overlay.reset();
  engine.Frame();
  EXPECT_TRUE(Is(100, 50, BLACK));
}

}  // namespace
