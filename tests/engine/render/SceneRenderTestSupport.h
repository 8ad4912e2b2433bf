#pragma once
// Fixture for pixel tests that draw through scene components: an engine, a render system over a
// 100 x 100 software device, and a main camera on which one world unit is one pixel with world
// (0, 0) at the centre of the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "RenderTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareDevice.h"
#include "engine/render/SpriteRenderer.h"

namespace rendertest {

class SceneRenderTest : public ::testing::Test {
 protected:
  static constexpr int SIZE = 100;

  SceneRenderTest() : render(engine, eng::SoftwareDevice::Create(SIZE, SIZE, 1)) {}

  void SetUp() override {
    ASSERT_NE(render.device(), nullptr);
    eng::GameObject* go = engine.CreateObject("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition(eng::Vec3{0, 0, -10});
    camera = go->AddComponent<eng::Camera>();
    camera->orthographicSize = SIZE / 2.0f;
    camera->backgroundColor = eng::Color::Black();
  }

  // A square vector-shape sprite of the given half size at a world point.
  eng::SpriteRenderer* Square(const std::string& name, eng::Vec2 at, float half, eng::Color color,
                              int order = 0, eng::Transform* parent = nullptr) {
    eng::GameObject* go = engine.CreateObject(name);
    if (parent) go->transform().SetParent(parent, false);
    go->transform().SetPosition(at);
    auto* sprite = go->AddComponent<eng::SpriteRenderer>();
    eng::VectorShape shape;
    shape.kind = eng::ShapeKind::Polygon;
    shape.points = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    sprite->SetShape(shape);
    sprite->color = color;
    sprite->sortingOrder = order;
    return sprite;
  }

  // The pixel under world point (x, y) as the main camera shows it.
  eng::Color At(float x, float y) {
    eng::Vec3 s = camera->WorldToScreenPoint({x, y, 0});
    return render.device()->ReadPixel(static_cast<int>(std::floor(s.x)),
                                      static_cast<int>(std::floor(SIZE - s.y)));
  }
  void Save(const std::string& name) { EXPECT_TRUE(render.device()->SavePng(ScreenshotPath(name))); }

  eng::Engine engine;
  eng::RenderSystem render;
  eng::Camera* camera = nullptr;
};

}  // namespace rendertest
