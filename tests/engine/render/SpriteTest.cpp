/*
 * Checks how sprites and vector shapes turn into pixels, and how polygons are cut into triangles.
 * The pixel tests fill the fixture's draw list, render it and sample world points, with y pointing
 * up and the origin in the middle. Sample points are chosen so that a wrong flip, angle, pivot or
 * outline would give another colour. The triangulation test needs no device and checks only the
 * number of indices.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

using namespace rendertest;
using eng::Color;

namespace {

// An 8 x 8 image of four quadrants: red, green on top; blue, white below.
std::string FourColourImage() {
  // The image goes through a real PNG file because a sprite names its texture by path.
  std::string path = ScreenshotPath("sprite_source");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* p = static_cast<uint32_t*>(s->pixels);
  int stride = s->pitch / 4;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      p[y * stride + x] = y < 4 ? (x < 4 ? 0xFFFF0000u : 0xFF00FF00u) : (x < 4 ? 0xFF0000FFu : 0xFFFFFFFFu);
    }
  }
  EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
  return path;
}

}  // namespace

class SpritePixels : public PixelTest {};

TEST_F(SpritePixels, ImageRegionsFlipsTintsAndTransforms) {
  eng::Sprite sprite;
  sprite.texturePath = FourColourImage();
  sprite.pixelsPerUnit = 0.4f;  // each image pixel is 2.5 world units: the sprite is 20 x 20
  auto& textures = device->textures();
  EXPECT_EQ(eng::SpriteSize(sprite, textures), (eng::Vec2{20, 20}));

  struct Case {
    const char* name;
    eng::Transform2D transform;
    eng::SpriteLook look;
    Color topLeft, bottomRight;
  };
  // Two opposite corners are enough to tell the cases apart: plain shows red and white, a flip in
  // x green and white's neighbour blue, a flip in y the reverse, and a half turn white and red.
  // The half-alpha tint halves each colour over the black background.
  const Case cases[] = {
      {"plain", {}, {}, RED, Color::White()},
      {"flip x", {}, {Color::White(), true, false}, GREEN, BLUE},
      {"flip y", {}, {Color::White(), false, true}, BLUE, GREEN},
      {"rotated 180", {{0, 0}, 180, {1, 1}}, {}, Color::White(), RED},
      {"tinted half alpha", {}, {Color{1, 1, 1, 0.5f}}, Color{0.5f, 0, 0, 1}, Color{0.5f, 0.5f, 0.5f, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the sprites of earlier cases would still be in the list and be drawn again.
    list.Clear();
    ASSERT_TRUE(eng::DrawSprite(list, {}, sprite, c.transform, textures, c.look));
    Render();
    EXPECT_TRUE(Near(At(-5, 5), c.topLeft, 0.03f));
    EXPECT_TRUE(Near(At(5, -5), c.bottomRight, 0.03f));
    EXPECT_TRUE(Near(At(-15, 0), Color::Black()));
  }
  Save("sprite_tinted");

  // A region picks the white quadrant; the pivot moves the sprite's anchor.
  list.Clear();
  // The region counts from the top left of the image, so (4, 4) starts the white quadrant. Its 4
  // pixels make 10 world units, and with the pivot at the lower left corner the sprite covers -30
  // to -20 on both axes.
  sprite.region = {4, 4, 4, 4};
  sprite.pivot = {0, 0};
  ASSERT_TRUE(eng::DrawSprite(list, {}, sprite, {{-30, -30}, 0, {1, 1}}, textures));
  Render();
  EXPECT_TRUE(Near(At(-25, -25), Color::White()));
  EXPECT_TRUE(Near(At(-35, -25), Color::Black()));
}

TEST_F(SpritePixels, MissingImageDrawsNothing) {
  eng::LogCapture log;
  eng::Sprite sprite;
  sprite.texturePath = "/no/such/sprite.png";
  EXPECT_FALSE(eng::DrawSprite(list, {}, sprite, {}, device->textures()));
  // The second attempt must fail again but add no second error, so a missing sprite drawn every
  // frame does not flood the log.
  EXPECT_FALSE(eng::DrawSprite(list, {}, sprite, {}, device->textures()));
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
  EXPECT_EQ(list.itemCount(), 0u);
}

TEST_F(SpritePixels, VectorShapesFillOutlineAndGradient) {
  eng::VectorShape circle;
  circle.radius = 20;
  circle.fillColor = RED;
  circle.outlineWidth = 4;
  circle.outlineColor = GREEN;
  eng::Sprite round;
  round.shape = circle;
  ASSERT_TRUE(
      eng::DrawSprite(list, {}, round, {{-20, 20}, 0, {1, 1}}, device->textures(), {Color{1, 1, 1, 1}}));

  // Covers x 5 to 45 and y 10 to 40. The gradient angle of 90 runs upward, so y = 12 is 2/30 of
  // the way from blue to white, which is why the end samples need a tolerance of 0.1.
  eng::VectorShape box;
  box.kind = eng::ShapeKind::RoundedBox;
  box.size = {40, 30};
  box.cornerRadius = 8;
  box.gradient = {true, BLUE, Color::White(), 90};
  eng::DrawVectorShape(list, {}, box, {{25, 25}, 0, {1, 1}});

  // An L: the notch at its upper right stays empty.
  eng::VectorShape ell;
  ell.kind = eng::ShapeKind::Polygon;
  ell.points = {{0, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 30}, {0, 30}};
  ell.fillColor = GREEN;
  eng::DrawVectorShape(list, {}, ell, {{-45, -45}, 0, {1, 1}});

  eng::VectorShape ellipse;
  ellipse.kind = eng::ShapeKind::Ellipse;
  ellipse.size = {30, 10};
  ellipse.fillColor = BLUE;
  eng::DrawVectorShape(list, {}, ellipse, {{25, -25}, 90, {1, 1}});  // turned upright: 10 wide, 30 tall
  Render();
  Save("vector_shapes");

  EXPECT_TRUE(Near(At(-20, 20), RED));
  EXPECT_TRUE(Near(At(-20, 40), GREEN));  // on the border
  // About 24 units from the centre, past the radius and outline, yet inside the square around the
  // circle.
  EXPECT_TRUE(Near(At(-37, 37), Color::Black()));
  EXPECT_TRUE(Near(At(25, 12), BLUE, 0.1f));            // gradient bottom
  EXPECT_TRUE(Near(At(25, 38), Color::White(), 0.1f));  // gradient top
  EXPECT_TRUE(Near(At(25, 25), Color{0.5f, 0.5f, 1, 1}, 0.05f));
  // The corner arc is centred on (13, 18); this point is about 9.6 away, beyond the radius of 8,
  // though still inside the box's bounds.
  EXPECT_TRUE(Near(At(6.5f, 10.5f + 0.5f), Color::Black()));  // rounded corner cut off
  EXPECT_TRUE(Near(At(-40, -40), GREEN));
  EXPECT_TRUE(Near(At(-25, -20), Color::Black()));  // the notch
  EXPECT_TRUE(Near(At(-40, -20), GREEN));
  // 13 units below or above the centre is inside only once the ellipse is turned: unturned it
  // reaches 5 that way. The next sample checks the other axis.
  EXPECT_TRUE(Near(At(25, -12), BLUE));
  EXPECT_TRUE(Near(At(35, -25), Color::Black()));
}

// A simple polygon of n corners gives n - 2 triangles with three indices each: 6 for the square,
// 18 for the eight-cornered star with its four inward corners. Collinear points and fewer than
// three points give none.
TEST(VectorShape, TriangulatesSimplePolygonsOfEitherWinding) {
  std::vector<eng::Vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  EXPECT_EQ(eng::TriangulatePolygon(square).size(), 6u);
  std::vector<eng::Vec2> clockwise(square.rbegin(), square.rend());
  EXPECT_EQ(eng::TriangulatePolygon(clockwise).size(), 6u);
  std::vector<eng::Vec2> star = {{0, 3}, {1, 1}, {3, 0}, {1, -1}, {0, -3}, {-1, -1}, {-3, 0}, {-1, 1}};
  EXPECT_EQ(eng::TriangulatePolygon(star).size(), 18u);
  EXPECT_TRUE(eng::TriangulatePolygon({{0, 0}, {1, 1}, {2, 2}}).empty());
  EXPECT_TRUE(eng::TriangulatePolygon({{0, 0}, {1, 1}}).empty());
}
