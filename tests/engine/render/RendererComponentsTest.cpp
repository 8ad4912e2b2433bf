// Pixel tests of the scene renderers drawn by the render system: draw order with sorting layers
// and groups, a sprite's colour and run-time swap, a mesh rewritten between frames, a line's end
// colours, and renderers whose objects go away.
#include <gtest/gtest.h>

#include "SceneRenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/TextRenderer.h"

using namespace eng;
using rendertest::BLUE;
using rendertest::GREEN;
using rendertest::Near;
using rendertest::RED;

namespace {

class RendererComponents : public rendertest::SceneRenderTest {};

const Color WHITE = Color::White();
const Color YELLOW{1, 1, 0, 1};

}  // namespace

TEST_F(RendererComponents, SortsByLayerThenOrderThenGroupAsOneUnit) {
  render.layers().Set("Background", -1);
  render.layers().Set("Front", 5);
  // Two fighters overlap; each has a body (order 0) and a badge on top (order 9). The second
  // fighter's group sorts later, so its body covers the first fighter's badge although the badge's
  // own order is higher.
  GameObject* first = engine.CreateObject("First");
  first->AddComponent<SortingGroup>()->sortingOrder = 1;
  GameObject* second = engine.CreateObject("Second");
  second->AddComponent<SortingGroup>()->sortingOrder = 2;
  Square("FirstBody", {-10, 0}, 15, RED, 0, &first->transform());
  Square("FirstBadge", {0, 0}, 4, YELLOW, 9, &first->transform());
  Square("SecondBody", {12, 0}, 15, BLUE, 0, &second->transform());
  Square("SecondBadge", {12, 10}, 4, WHITE, 9, &second->transform());
  // Outside any group: a high order on a low layer stays below; a low order on a high layer on top.
  SpriteRenderer* back = Square("Back", {0, -30}, 12, GREEN, 100);
  back->sortingLayerName = "Background";
  Square("Mid", {0, -30}, 8, RED, 0);
  SpriteRenderer* front = Square("Front", {0, -30}, 3, BLUE, -100);
  front->sortingLayerName = "Front";
  engine.Frame();
  Save("components_sort_groups");

  EXPECT_TRUE(Near(At(-20, 0), RED));
  EXPECT_TRUE(Near(At(0, 0), BLUE)) << "the later group's body covers the earlier group's badge";
  EXPECT_TRUE(Near(At(12, 10), WHITE)) << "inside a group the renderer's own order counts";
  EXPECT_TRUE(Near(At(-10, -30), GREEN));
  EXPECT_TRUE(Near(At(-6, -30), RED));
  EXPECT_TRUE(Near(At(0, -30), BLUE));
  EXPECT_EQ(render.lastFrame().renderers, 7);

  // Swapping the groups' orders swaps which fighter is on top; a disabled group lets its members
  // sort on their own again (the badge's order 9 then beats the other body's 0).
  first->GetComponent<SortingGroup>()->sortingOrder = 3;
  engine.Frame();
  EXPECT_TRUE(Near(At(0, 0), YELLOW));
  EXPECT_TRUE(Near(At(4, 0), RED));
  first->GetComponent<SortingGroup>()->sortingOrder = 1;
  second->GetComponent<SortingGroup>()->SetEnabled(false);
  first->GetComponent<SortingGroup>()->SetEnabled(false);
  engine.Frame();
  EXPECT_TRUE(Near(At(0, 0), YELLOW));
  EXPECT_TRUE(Near(At(4, 0), BLUE)) << "equal orders draw oldest first: the second body over the first";
}

TEST_F(RendererComponents, SpriteColourAlphaFlipAndSwapAtRunTime) {
  SpriteRenderer* sprite = Square("Sprite", {0, 0}, 20, Color{1, 0, 0, 0.5f});
  camera->backgroundColor = BLUE;
  engine.Frame();
  Save("components_sprite_colour");
  EXPECT_TRUE(Near(At(0, 0), Color{0.5f, 0, 0.5f, 1}));
  EXPECT_TRUE(Near(At(30, 0), BLUE));

  // A right-pointing triangle, mirrored, points left.
  VectorShape arrow;
  arrow.kind = ShapeKind::Polygon;
  arrow.points = {{-20, -20}, {20, 0}, {-20, 20}};
  sprite->SetShape(arrow);
  sprite->color = GREEN;
  engine.Frame();
  EXPECT_TRUE(Near(At(-18, 15), GREEN));
  EXPECT_TRUE(Near(At(18, 15), BLUE));
  sprite->flipX = true;
  engine.Frame();
  EXPECT_TRUE(Near(At(18, 15), GREEN));
  EXPECT_TRUE(Near(At(-18, 15), BLUE));

  // A shape edited in place is re-tessellated; a disabled renderer draws nothing.
  sprite->shapes[0].points[1] = {40, 0};
  sprite->flipX = false;
  engine.Frame();
  EXPECT_TRUE(Near(At(35, 0), GREEN));
  sprite->SetEnabled(false);
  engine.Frame();
  EXPECT_TRUE(Near(At(0, 0), BLUE));
}

TEST_F(RendererComponents, MeshRewrittenBetweenFramesAndTintedByTheRendererColour) {
  GameObject* go = engine.CreateObject("Water");
  auto* renderer = go->AddComponent<MeshRenderer>();
  MeshData& mesh = renderer->mesh();
  mesh.vertices = {{-40, -10}, {-10, -10}, {-10, 10}, {-40, 10}};
  mesh.triangles = {0, 1, 2, 0, 2, 3};
  mesh.colors = {WHITE, WHITE, WHITE, WHITE};
  engine.Frame();
  EXPECT_TRUE(Near(At(-25, 0), WHITE));
  EXPECT_TRUE(Near(At(25, 0), Color::Black()));

  for (auto& v : mesh.vertices) v.x += 50;  // the same arrays, rewritten in place
  renderer->color = GREEN;
  engine.Frame();
  Save("components_mesh_rewritten");
  EXPECT_TRUE(Near(At(-25, 0), Color::Black()));
  EXPECT_TRUE(Near(At(25, 0), GREEN));

  // A broken mesh is not drawn and is reported once, not every frame.
  LogCapture log;
  mesh.triangles.push_back(7);
  engine.RunFrames(3);
  EXPECT_TRUE(Near(At(25, 0), Color::Black()));
  size_t reports = 0;
  for (const auto& line : log.lines()) reports += line.text.find("Water") != std::string::npos;
  EXPECT_EQ(reports, 1u);
}

TEST_F(RendererComponents, LineRunsFromStartToEndColourInWorldOrLocalPoints) {
  GameObject* go = engine.CreateObject("Leg");
  go->transform().SetPosition(Vec2{0, 20});
  auto* line = go->AddComponent<LineRenderer>();
  line->SetPositions(std::vector<Vec2>{{-40, 0}, {40, 0}});
  line->SetWidth(10, 10);
  line->SetColors(RED, BLUE);
  engine.Frame();
  Save("components_line_colours");
  EXPECT_TRUE(Near(At(-38, 0), Color{0.975f, 0, 0.025f, 1}, 0.03f));
  EXPECT_TRUE(Near(At(38, 0), Color{0.025f, 0, 0.975f, 1}, 0.03f));
  EXPECT_TRUE(Near(At(0, 0), Color{0.5f, 0, 0.5f, 1}, 0.03f));
  EXPECT_TRUE(Near(At(0, 20), Color::Black())) << "world points ignore the object's position";

  line->useWorldSpace = false;
  engine.Frame();
  EXPECT_TRUE(Near(At(-38, 20), Color{0.975f, 0, 0.025f, 1}, 0.03f));
  EXPECT_TRUE(Near(At(0, 0), Color::Black()));
}

TEST_F(RendererComponents, RenderersOfInactiveOrDestroyedObjectsAreNotDrawn) {
  SpriteRenderer* a = Square("A", {-20, 0}, 10, RED);
  SpriteRenderer* b = Square("B", {20, 0}, 10, GREEN);
  engine.Frame();
  EXPECT_EQ(render.lastFrame().renderers, 2);
  a->gameObject().SetActive(false);
  Destroy(&b->gameObject());
  engine.Frame();  // b is destroyed at the end of this frame
  engine.Frame();
  EXPECT_EQ(render.lastFrame().renderers, 0);
  EXPECT_TRUE(Near(At(-20, 0), Color::Black()));
  EXPECT_TRUE(Near(At(20, 0), Color::Black()));
  a->gameObject().SetActive(true);
  engine.Frame();
  EXPECT_TRUE(Near(At(-20, 0), RED));
}

TEST_F(RendererComponents, ComponentsCloneThroughTheirFields) {
  SpriteRenderer* original = Square("Original", {-25, 0}, 10, Color{1, 0.5f, 0, 1}, 3);
  original->sortingLayerName = "Default";
  original->flipY = true;
  GameObject* copy = Instantiate(original->gameObject(), Vec3{25, 0, 0}, 0);
  auto* cloned = copy->GetComponent<SpriteRenderer>();
  ASSERT_NE(cloned, nullptr);
  EXPECT_EQ(cloned->shapes, original->shapes);
  EXPECT_EQ(cloned->sortingOrder, 3);
  EXPECT_TRUE(cloned->flipY);
  engine.Frame();
  EXPECT_TRUE(Near(At(25, 0), Color{1, 0.5f, 0, 1}));
}

TEST_F(RendererComponents, TextRendererDrawsGlyphsAtItsObject) {
  GameObject* go = engine.CreateObject("Label");
  auto* text = go->AddComponent<TextRenderer>();
  text->text = "Hi 你好";
  text->style.size = 24;
  text->style.horizontal = HorizontalAlign::Center;
  text->style.vertical = VerticalAlign::Middle;
  engine.Frame();
  Save("components_text");
  Vec2 size = text->Measure();
  EXPECT_GT(size.x, 40);
  int lit = 0;
  for (int x = -40; x <= 40; ++x) lit += At(static_cast<float>(x), 0).r > 0.5f;
  EXPECT_GT(lit, 5);
}
