#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIVectorImage.h"

namespace {

// A 4 x 1 bubble with round ends, drawn into rectangles of other proportions.
TEST(UIVectorImage, FitsItsPictureToTheRectangleWithRoundCornersAndTintsIt) {
  eng::Engine engine;
  VectorSprite bubble;
  bubble.size = {4, 1};
  eng::VectorShape box;
  box.kind = eng::ShapeKind::RoundedBox;
  box.size = {4, 1};
  box.cornerRadius = 0.5f;
  box.fillColor = {1, 0, 0, 1};
  box.segments = 400;  // close to the true circle, for the area
  bubble.shapes = {box};

  auto* image = engine.CreateObject("bubble")->AddComponent<UIVectorImage>();
  image->SetColor({1, 1, 1, 0.5f});
  eng::UiMesh mesh;
  image->PopulateMesh(mesh);
  EXPECT_TRUE(mesh.vertices.empty()) << "no picture: nothing";

  image->picture = &bubble;
  const float cornerLoss = (4 - 3.14159265f) * 50 * 50;  // four quarter circles of radius 50 cut away
  struct Case {
    eng::Vec2 size;
    float area;
  } cases[] = {{{400, 100}, 400 * 100 - cornerLoss}, {{800, 100}, 800 * 100 - cornerLoss}};
  for (const Case& c : cases) {
    image->rectTransform().SetSizeDelta(c.size);
    image->PopulateMesh(mesh);
    EXPECT_NEAR(mesh.area(), c.area, c.area * 0.002f) << c.size.x;
    for (const eng::UiVertex& v : mesh.vertices) {
      EXPECT_LE(std::fabs(v.position.x), c.size.x / 2 + 1e-3f);
      EXPECT_LE(std::fabs(v.position.y), c.size.y / 2 + 1e-3f);
    }
  }
  EXPECT_EQ(mesh.vertices.front().color, eng::Color(1, 0, 0, 0.5f));

  bubble.shapes[0].outlineWidth = 0.1f;  // 10 units at a uniform stretch of 100
  image->PopulateMesh(mesh);
  float withOutline = mesh.area();
  EXPECT_GT(withOutline, cases[1].area + 2000) << "the outline's quads follow the border";
}

}  // namespace
