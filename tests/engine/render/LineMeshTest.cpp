/*
 * Draws lines and meshes into a draw list, renders them on the 100 x 100 software device and
 * checks single pixels by world position. DrawLine and DrawMesh only fill the list; Render then
 * clears the screen and flushes the list to the device, so At has to be called after it. Broken
 * meshes and lines without length need no pixels: the list must simply stay empty.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/LineStyle.h"
#include "engine/render/MeshData.h"

using namespace rendertest;
using eng::Color;
using eng::Vec2;

class LinePixels : public PixelTest {};

TEST_F(LinePixels, ColourAndWidthRunFromStartToEnd) {
  eng::LineStyle style;
  style.startColor = RED;
  style.endColor = BLUE;
  style.startWidth = 4;
  style.endWidth = 20;
  const Vec2 points[] = {{-40, 0}, {-40, 0}, {0, 0}, {40, 0}};  // a repeated point is skipped
  eng::DrawLine(list, {}, points, style);
  Render();
  Save("line_colours");
  EXPECT_TRUE(Near(At(-39, 0), RED, 0.05f));
  EXPECT_TRUE(Near(At(39, 0), BLUE, 0.05f));
  // Halfway along the 80 units the colours mix evenly; if the repeated point counted as a step,
  // this would be two of three steps along and mostly blue.
  EXPECT_TRUE(Near(At(0, 0), Color{0.5f, 0, 0.5f, 1}, 0.05f));
  // The width here is about 4.2, so the line reaches only 2.1 from its middle and y = 4 is
  // outside.
  EXPECT_TRUE(Near(At(-39, 4), Color::Black()));  // thin at the start
  EXPECT_TRUE(Near(At(38, 8), BLUE, 0.06f));      // wide at the end
  EXPECT_TRUE(Near(At(-45, 0), Color::Black()));  // no cap past the end points
}

TEST_F(LinePixels, CornersAreMitredAndLoopsClose) {
  eng::LineStyle style;
  style.startWidth = style.endWidth = 6;
  style.loop = true;
  const Vec2 square[] = {{-30, -30}, {30, -30}, {30, 30}, {-30, 30}};
  eng::DrawLine(list, {}, square, style, {{0, 0}, 0, {1, 1}});
  Render();
  Save("line_loop");
  EXPECT_TRUE(Near(At(-30, 0), Color::White()));  // the closing side exists
  // Half of width 6 puts the outer corner at (33, 33); without a mitre both sides would stop at 30
  // and miss this point.
  EXPECT_TRUE(Near(At(32, 32), Color::White()));  // mitred corner filled
  EXPECT_TRUE(Near(At(0, 0), Color::Black()));
  list.Clear();
  const Vec2 single[] = {{1, 1}, {1, 1}};
  // Both points are the same, so no segment is left and nothing may be added.
  eng::DrawLine(list, {}, single, style);
  EXPECT_EQ(list.vertexCount(), 0u);
}

class MeshPixels : public PixelTest {};

TEST_F(MeshPixels, MeshRewrittenBetweenFramesDrawsTheNewShape) {
  eng::MeshData mesh;
  auto strip = [&](float x0, float x1, Color c) {
    mesh.Clear();
    mesh.vertices = {{x0, -40}, {x1, -40}, {x1, 40}, {x0, 40}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    mesh.colors = {c, c, c, c};
  };
  strip(-40, -10, RED);
  ASSERT_TRUE(eng::DrawMesh(list, {}, mesh));
  Render();
  Save("mesh_frame1");
  EXPECT_TRUE(Near(At(-20, 0), RED));
  EXPECT_TRUE(Near(At(20, 0), Color::Black()));

  list.Clear();
  strip(10, 40, GREEN);
  mesh.color = Color{1, 1, 1, 1};
  ASSERT_TRUE(eng::DrawMesh(list, {}, mesh, {{0, 10}, 0, {1, 0.5f}}));
  Render();
  Save("mesh_frame2");
  EXPECT_TRUE(Near(At(-20, 0), Color::Black()));
  EXPECT_TRUE(Near(At(20, 0), GREEN));
  EXPECT_TRUE(Near(At(20, 35), Color::Black()));  // squashed to y -10..30
}

TEST(MeshData, RejectsBrokenMeshesWithTheReason) {
  struct Case {
    const char* name;
    eng::MeshData mesh;
    const char* problem;
  };
  // Each case breaks one rule and is otherwise valid; uv and colours may be left empty, but when
  // given they need one entry per vertex.
  const Case cases[] = {
      {"index out of range",
       {{{0, 0}, {1, 0}, {0, 1}}, {0, 1, 3}, {}, {}},
       "triangles[2] = 3 names no vertex"},
      {"negative index", {{{0, 0}, {1, 0}, {0, 1}}, {0, -1, 2}, {}, {}}, "triangles[1] = -1"},
      {"partial triangle", {{{0, 0}, {1, 0}}, {0, 1}, {}, {}}, "not a multiple of three"},
      {"short uv", {{{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2}, {{0, 0}}, {}}, "uv has 1 entries"},
      {"long colours",
       {{{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2}, {}, std::vector<Color>(4)},
       "colors has 4 entries"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::LogCapture log;
    eng::DrawList list;
    EXPECT_NE(c.mesh.problem().find(c.problem), std::string::npos) << c.mesh.problem();
    EXPECT_FALSE(eng::DrawMesh(list, {}, c.mesh));
    EXPECT_EQ(list.itemCount(), 0u);
    EXPECT_TRUE(log.ContainsPart(c.problem));
  }
}
