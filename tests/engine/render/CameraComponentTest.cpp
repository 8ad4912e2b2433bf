// The camera component: conversions against the pixels it draws, lookup, layer masks, several
// cameras by depth, drawing into an off-screen image shown elsewhere, and post-draw passes.
#include <gtest/gtest.h>

#include "SceneRenderTestSupport.h"
#include "engine/render/RenderImage.h"
#include "engine/render/ScreenTransitionPass.h"

using namespace eng;
using rendertest::BLUE;
using rendertest::GREEN;
using rendertest::Near;
using rendertest::RED;

namespace {

class CameraComponent : public rendertest::SceneRenderTest {
 protected:
  Camera* AddCamera(const std::string& name, float depth) {
    GameObject* go = engine.CreateObject(name);
    auto* c = go->AddComponent<Camera>();
    c->depth = depth;
    return c;
  }
};

void ExpectVec(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

}  // namespace

TEST_F(CameraComponent, ConversionsMatchWhereThingsAreDrawn) {
  // A moved, rolled, zoomed camera: screen points are pixels from the bottom-left, y up.
  camera->transform().SetPosition(Vec3{10, -5, -10});
  camera->transform().SetRotation(90);
  camera->orthographicSize = 25;  // 2 pixels per unit
  ExpectVec(camera->WorldToScreenPoint({10, -5, 0}), {50, 50, 10});
  // Rolled 90 degrees counter-clockwise, the camera sees world +y to its right.
  ExpectVec(camera->WorldToScreenPoint({10, 5, 0}), {70, 50, 10});
  ExpectVec(camera->WorldToViewportPoint({10, 5, 0}), {0.7f, 0.5f, 10});
  ExpectVec(camera->ViewportToWorldPoint({0.7f, 0.5f, 10}), {10, 5, 0});
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{13.5f, -2, 4}, Vec3{-30, 40, 0}})
    ExpectVec(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p)), p);
  EXPECT_EQ(camera->pixelWidth(), 100);
  EXPECT_FLOAT_EQ(camera->GetAspect(), 1);

  Square("Marker", {10, 8}, 1, RED);
  engine.Frame();
  Vec3 s = camera->WorldToScreenPoint({10, 8, 0});
  EXPECT_TRUE(Near(render.device()->ReadPixel(static_cast<int>(s.x), static_cast<int>(SIZE - s.y)), RED));
  EXPECT_TRUE(Near(render.device()->ReadPixel(50, 50), Color::Black()));
}

TEST_F(CameraComponent, MainAndLookupByNameFollowEnabledCameras) {
  EXPECT_EQ(Camera::main(), camera);
  Camera* ui = AddCamera("UICamera", 1);
  EXPECT_EQ(Camera::FindByName("UICamera"), ui);
  EXPECT_EQ(Camera::FindByName("Nobody"), nullptr);
  ui->SetEnabled(false);
  EXPECT_EQ(Camera::FindByName("UICamera"), nullptr);
  ui->SetEnabled(true);
  EXPECT_EQ(Camera::FindByName("UICamera"), ui);
  camera->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  camera->gameObject().SetActive(true);
  DestroyImmediate(&ui->gameObject());
  EXPECT_EQ(Camera::FindByName("UICamera"), nullptr);
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(CameraComponent, CamerasDrawByDepthThroughTheirViewportsAndLayerMasks) {
  SpriteRenderer* world = Square("World", {0, 0}, 50, GREEN);
  SpriteRenderer* overlay = Square("Overlay", {0, 0}, 50, RED);
  overlay->gameObject().SetLayer(5);
  camera->cullingMask = ~(1 << 5);
  // An overlay camera, drawn later (higher depth), on the right half only, seeing only layer 5.
  Camera* top = AddCamera("Overlay Camera", 2);
  top->orthographicSize = 50;
  top->rect = {0.5f, 0, 0.5f, 1};
  top->cullingMask = 1 << 5;
  top->clearFlags = CameraClearFlags::Nothing;
  engine.Frame();
  Save("components_camera_layers");
  EXPECT_TRUE(Near(render.device()->ReadPixel(20, 50), GREEN));
  EXPECT_TRUE(Near(render.device()->ReadPixel(80, 50), RED));
  EXPECT_EQ(render.lastFrame().cameras, 2);

  // Below the main camera it is covered; with a clear it paints its own background.
  top->depth = -1;
  engine.Frame();
  EXPECT_TRUE(Near(render.device()->ReadPixel(80, 50), GREEN));
  top->depth = 2;
  top->clearFlags = CameraClearFlags::SolidColor;
  top->backgroundColor = BLUE;
  overlay->SetEnabled(false);
  engine.Frame();
  EXPECT_TRUE(Near(render.device()->ReadPixel(80, 50), BLUE));
  EXPECT_TRUE(Near(render.device()->ReadPixel(20, 50), GREEN));
  (void)world;
}

TEST_F(CameraComponent, RendersIntoAnImageShownElsewhere) {
  // A figure on layer 8 far off to the side, filmed by its own camera into an image; the main camera
  // does not see layer 8 but shows the image on a sprite.
  RenderImage image;
  image.width = 20;
  image.height = 20;
  SpriteRenderer* figure = Square("Figure", {1000, 0}, 5, RED);
  figure->gameObject().SetLayer(8);
  Camera* filming = AddCamera("Figure Camera", -5);
  filming->transform().SetPosition(Vec3{1000, 0, -10});
  filming->orthographicSize = 10;  // 20 units across 20 pixels
  filming->cullingMask = 1 << 8;
  filming->backgroundColor = BLUE;
  filming->targetTexture = &image;
  camera->cullingMask = ~(1 << 8);
  GameObject* window = engine.CreateObject("Window");
  auto* shown = window->AddComponent<SpriteRenderer>();
  shown->image = &image;
  shown->pixelsPerUnit = 0.5f;  // 20 pixels across 40 units
  engine.Frame();
  Save("components_render_image");
  ASSERT_NE(image.texture(), nullptr);
  EXPECT_EQ(image.framesDrawn(), 1u);
  EXPECT_TRUE(Near(At(0, 0), RED));      // the figure, in the middle of the image
  EXPECT_TRUE(Near(At(-16, 16), BLUE));  // the filming camera's background
  EXPECT_TRUE(Near(At(30, 0), Color::Black()));
  EXPECT_EQ(filming->pixelWidth(), 20);

  // The same texture is reused from frame to frame and shows the latest picture.
  auto texture = image.texture();
  figure->color = GREEN;
  engine.Frame();
  EXPECT_EQ(image.texture(), texture);
  EXPECT_TRUE(Near(At(0, 0), GREEN));
}

TEST_F(CameraComponent, PostDrawHooksDrawOverTheirCamera) {
  Square("Scene", {0, 0}, 50, GREEN);
  ScreenTransitionPass pass;
  pass.backgroundColor = RED;
  GameObject* owner = engine.CreateObject("Transition");
  camera->postDraw.Add(owner, [&pass](RenderDevice& device) { pass.Draw(device); });
  engine.Frame();
  EXPECT_TRUE(Near(render.device()->ReadPixel(50, 50), GREEN)) << "open at cover 0";
  pass.cover = 1;
  engine.Frame();
  Save("components_transition_covered");
  EXPECT_TRUE(Near(render.device()->ReadPixel(50, 50), RED));
  EXPECT_TRUE(Near(render.device()->ReadPixel(2, 97), RED));
  // The hook dies with its owner.
  DestroyImmediate(owner);
  engine.Frame();
  EXPECT_TRUE(Near(render.device()->ReadPixel(50, 50), GREEN));
}
