// Pictures placed as repeating, scrolled patterns and revealed part way: the mesh a graphic gives,
// and what the software device draws of a textured image.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <limits>

#include "engine/anim/AnimatedProperty.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiDrawer.h"
#include "support/TempDir.h"
#include "tests/engine/ui/UiFixture.h"

using eng::Color;
using eng::Rect;
using eng::UiMesh;
using eng::Vec2;

namespace {

// The corners run from the bottom left up, across and down, and u and v grow from 0 to 1 with x
// and y. On a quad 100 wide, a point at x = 25 therefore carries u = 0.25, which the clipping
// tests rely on.
UiMesh Quad(const Rect& r) {
  UiMesh m;
  m.AddQuad({{r.x, r.y}, {0, 0}, Color::White()}, {{r.x, r.yMax()}, {0, 1}, Color::White()},
            {{r.xMax(), r.yMax()}, {1, 1}, Color::White()}, {{r.xMax(), r.y}, {1, 0}, Color::White()});
  return m;
}

// Allows 1e-3 of rounding on each side. A mesh without vertices passes, and so does a limit that
// is NaN, because comparisons with NaN are false. Callers therefore check the area as well.
bool AllInside(const UiMesh& m, const Rect& r) {
  for (const auto& v : m.vertices)
    if (v.position.x < r.x - 1e-3f || v.position.x > r.xMax() + 1e-3f || v.position.y < r.y - 1e-3f ||
        v.position.y > r.yMax() + 1e-3f)
      return false;
  return true;
}

TEST(UiMeshClip, KeepsExactlyWhatLiesInsideTheRectangle) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Areas are those of the 100 x 100 quad's overlap with `clip`: the corner case starts at 75, 75
  // and keeps 25 x 25 = 625, and the right half keeps 50 x 100 = 5000.
  struct Case {
    const char* what;
    Rect clip;
    float area;
  } cases[] = {
      {"inside", {-10, -10, 120, 120}, 10000},
      {"the right half", {50, -10, 100, 200}, 5000},
      {"a corner", {75, 75, 50, 50}, 625},
      {"beside it", {200, 0, 50, 50}, 0},
      {"an empty rectangle", {10, 10, 0, 50}, 0},
      {"a NaN rectangle", {0, 0, nan, 50}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiMesh m = Quad({0, 0, 100, 100});
    m.ClipTo(c.clip);
    EXPECT_NEAR(m.area(), c.area, 0.5f);
    EXPECT_TRUE(AllInside(m, c.clip));
    // The indices form a triangle list, so a cut that adds corners must still leave whole
    // triangles.
    EXPECT_EQ(m.indices.size() % 3, 0u);
  }
}

TEST(UiMeshClip, CarriesTextureCoordinatesToTheCut) {
  UiMesh m = Quad({0, 0, 100, 100});
  // The clip spans x 25 to 125, so only the left side is cut, at 25 / 100 of the width.
  m.ClipTo({25, 0, 100, 100});
  // Starts at the quad's largest u, so a clip that dropped everything would leave 1 and fail the
  // check.
  float minU = 1;
  for (const auto& v : m.vertices) minU = std::min(minU, v.uv.x);
  EXPECT_NEAR(minU, 0.25f, 1e-5f) << "the cut edge shows the texture a quarter in";
}

struct GraphicPatternTest : test::UiFixture {
  // A member initialiser may call MakeCanvas because the base constructor, which sets up the
  // engine and the screen, has already finished by then.
  eng::Canvas* canvas = MakeCanvas("c");
};

TEST_F(GraphicPatternTest, ATiledOffsetPatternFillsItsRectangleAndScrollsByTheFraction) {
  auto* image = MakeImage(*canvas, "pattern", {0, 0}, {400, 200});
  const Rect r = image->rectTransform().rect();
  struct Case {
    const char* what;
    Vec2 tiling, offset;
    // This is the fractional part of the offset, so 1.25 gives 0.25 and -0.25 gives 0.75. The
    // offset counts in textures and is not multiplied by the tiling: four repeats with an offset
    // of 0.5 still start at 0.5. A NaN offset counts as 0.
    float firstU;  // the texture coordinate at the rectangle's left edge
  } cases[] = {
      {"plain", {1, 1}, {0, 0}, 0},
      {"offset a quarter", {1, 1}, {0.25f, 0}, 0.25f},
      {"offset one and a quarter", {1, 1}, {1.25f, 0}, 0.25f},
      {"offset back a quarter", {1, 1}, {-0.25f, 0}, 0.75f},
      {"four repeats, offset a half", {4, 2}, {0.5f, 0.5f}, 0.5f},
      {"zero tiling", {0, 0}, {0.3f, 0}, 0.3f},
      {"NaN offset and huge tiling", {1e9f, 1}, {std::nanf(""), 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    image->textureTiling = c.tiling;
    image->textureOffset = c.offset;
    UiMesh m;
    image->BuildMesh(m);
    // The rectangle is 400 x 200, so the triangles must add up to 80000 whatever the tiling. A
    // missing strip would lower the sum, and a tile laid twice would raise it.
    EXPECT_NEAR(m.area(), r.width * r.height, 1) << "the pattern covers the rectangle once";
    EXPECT_TRUE(AllInside(m, r));
    // 64 repeats shifted by a fraction touch 65 cells a side, and 8 vertices are allowed for a
    // cell. The case with a tiling of 1e9 is the one that needs this bound.
    EXPECT_LE(m.vertices.size(), 65u * 65u * 8u) << "repeats are held to 64 a side";
    // Searches for a vertex in the rectangle's lower left corner with the expected u, so the test
    // does not depend on the order in which tiles are added.
    bool found = false;
    for (const auto& v : m.vertices)
      if (std::fabs(v.position.x - r.x) < 1e-3f && std::fabs(v.position.y - r.y) < 1e-3f &&
          std::fabs(v.uv.x - c.firstU) < 1e-4f)
        found = true;
    EXPECT_TRUE(found);
  }
}

TEST(UiMeshTiles, AnEndlessOrEmptyRectangleHasNoTiles) {
  const float inf = std::numeric_limits<float>::infinity();
  // An infinite width, a zero width and an infinite left edge: none of them gives a finite number
  // of cells with an area to fill.
  for (Rect r : {Rect{0, 0, inf, 10}, Rect{0, 0, 0, 10}, Rect{-inf, 0, 10, 10}}) {
    UiMesh m;
    // The callback adds a quad for whatever cell it is handed, so an empty mesh afterwards means
    // that it was not called.
    m.AddTiled(r, {2, 2}, {0.5f, 0}, [](UiMesh& mesh, const Rect& cell) { mesh.Append(Quad(cell)); });
    EXPECT_TRUE(m.vertices.empty());
  }
}

TEST_F(GraphicPatternTest, RevealDrawsTheBottomPartAndClipsCanDriveIt) {
  auto* image = MakeImage(*canvas, "figure", {0, 0}, {100, 100});
  // The value is set through the property found by name, the way an animation clip would reach it,
  // and not through the image's own member.
  const auto* property = eng::AnimatedProperty::Find<float>(eng::Image::StaticType(), "reveal");
  ASSERT_NE(property, nullptr);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Expected areas are 100 x 100 times the reveal held to 0..1: 0.3 gives 3000, -2 gives 0 and 5
  // gives 10000. NaN reveals nothing.
  const std::pair<float, float> cases[] = {{1, 10000}, {0.3f, 3000}, {0, 0}, {-2, 0}, {5, 10000}, {nan, 0}};
  for (auto [reveal, area] : cases) {
    SCOPED_TRACE(reveal);
    property->set(*image, reveal);
    UiMesh m;
    image->BuildMesh(m);
    EXPECT_NEAR(m.area(), area, 0.5f);
    const Rect r = image->rectTransform().rect();
    // The limit keeps the rectangle's lower edge and shortens its height, so a reveal of 0.3 must
    // show the lowest 30 units and not a band elsewhere.
    EXPECT_TRUE(AllInside(m, {r.x, r.y, r.width, r.height * std::clamp(reveal, 0.0f, 1.0f)}));
  }
  // The last case left the reveal at NaN, which gave an empty mesh, so this hit has to come from
  // the rectangle itself.
  EXPECT_TRUE(image->Raycast({0, 40})) << "hits ignore the reveal";
}

// A picture half red, half blue over a whole 200 x 100 screen, on the software device and the
// window device alike: the offset moves what is drawn where, with no seam or wrap left to the device.
struct GraphicPatternDrawing : test::UiFixture {
  // Holds the PNG for as long as the fixture lives, since the sprite refers to it by path.
  test::TempDir dir{"brumlo-pattern"};
  eng::Sprite sprite;
  void SetUp() override {
    const std::string png = (dir.Path() / "stripes.png").string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    // The pitch is in bytes and may include padding, so a row is stepped by pitch / 4 pixels and
    // not by the width. Columns 0 to 7 are red and 8 to 15 blue.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 16; ++x)
        static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = x < 8 ? 0xFFFF0000u : 0xFF0000FFu;
    ASSERT_EQ(IMG_SavePNG(s, png.c_str()), 0);
    SDL_FreeSurface(s);
    sprite.texturePath = png;
    // Replaces the 1920 x 1080 screen of the base constructor, and runs a frame with the new size
    // before a test makes its canvas.
    input.SetScreen(200, 100, 96);
    engine.Frame();
  }
  // The drawer is local to each test. If a failed ASSERT leaves the test early, the UI system
  // would still point at the destroyed drawer, so the pointer is cleared here too.
  void TearDown() override { ui.SetRenderer(nullptr); }
};

TEST_F(GraphicPatternDrawing, EveryDeviceDrawsTheScrolledTexture) {
  for (auto backend : {eng::RenderBackend::Software, eng::RenderBackend::Window}) {
    SCOPED_TRACE(static_cast<int>(backend));
    auto device = eng::RenderDevice::Create(backend, 200, 100);
    ASSERT_TRUE(device);
    // Declared after the device it refers to, so it is destroyed first.
    eng::UiDrawer drawer(*device);
    drawer.SetSpriteLookup([&](const std::string& name) { return name == "stripes" ? &sprite : nullptr; });
    ui.SetRenderer(&drawer);
    eng::Canvas* canvas = MakeCanvas("c");
    auto* image = MakeImage(*canvas, "pattern", {0, 0}, {0, 0});
    // With the anchors at opposite corners and a size of 0, 0, the rectangle takes exactly the
    // size of its parent.
    image->rectTransform().SetAnchorMin({0, 0});
    image->rectTransform().SetAnchorMax({1, 1});  // the whole screen
    image->sprite = "stripes";
    auto isRed = [&](int x) { return device->ReadPixel(x, 50).r > 0.9f && device->ReadPixel(x, 50).b < 0.1f; };
    auto isBlue = [&](int x) { return device->ReadPixel(x, 50).b > 0.9f && device->ReadPixel(x, 50).r < 0.1f; };
    // Clears the device to black and runs a frame, which draws the canvas through the drawer.
    // Pixels are read after this and before Present.
    auto draw = [&] {
      device->Begin(Color::Black());
      engine.Frame();
    };
    // Without an offset, u is x / 200: pixel 20 reads 0.1 in the red half and pixel 180 reads 0.9
    // in the blue half.
    draw();
    EXPECT_TRUE(isRed(20));
    EXPECT_TRUE(isBlue(180));
    // Pixel 20 now reads u = 0.6, and pixel 180 reads 1.4, which wraps to 0.4.
    image->textureOffset = {0.5f, 0};
    draw();
    EXPECT_TRUE(isBlue(20)) << "half a texture on: the blue half comes first";
    EXPECT_TRUE(isRed(180)) << "and the red half follows it round";
    // The three pixels read 0.85, 1.25 and 1.65, which wrap to 0.85, 0.25 and 0.65: blue, red,
    // blue.
    image->textureOffset = {0.75f, 0};
    draw();
    EXPECT_TRUE(isBlue(20));
    EXPECT_TRUE(isRed(100));
    EXPECT_TRUE(isBlue(180)) << "the pattern wraps inside the rectangle";
    device->Present();
    // The drawer and device end with this pass, so the UI system must let go of the drawer first.
    // Destroying the canvas keeps it out of the next backend's picture.
    ui.SetRenderer(nullptr);
    eng::DestroyImmediate(&canvas->gameObject());
  }
}

// A sprite that is a picture of vector shapes (a white disc on a red square, 2 x 2 units) drawn by
// an image: the picture fitted to the rectangle and tinted, not a plain rectangle; filled
// horizontally, only the filled part of it.
TEST_F(GraphicPatternDrawing, AnImageDrawsAPictureSpriteFittedToItsRectangle) {
  eng::Sprite picture;
  eng::VectorShape square;
  square.kind = eng::ShapeKind::RoundedBox;
  square.size = {2, 2};
  square.cornerRadius = 0;
  square.fillColor = {1, 0, 0, 1};
  eng::VectorShape disc;
  disc.kind = eng::ShapeKind::Ellipse;
  disc.size = {1, 1};
  disc.fillColor = Color::White();
  // Shapes are drawn in list order, so the disc has to follow the square to lie on top of it.
  picture.picture = {square, disc};
  picture.pictureSize = {2, 2};
  auto device = eng::RenderDevice::Create(eng::RenderBackend::Software, 200, 100);
  ASSERT_TRUE(device);
  eng::UiDrawer drawer(*device);
  drawer.SetSpriteLookup([&](const std::string& name) { return name == "flag" ? &picture : nullptr; });
  ui.SetRenderer(&drawer);
  eng::Canvas* canvas = MakeCanvas("c");
  auto* image = MakeImage(*canvas, "flag", {0, 0}, {0, 0});
  image->rectTransform().SetAnchorMin({0, 0});
  image->rectTransform().SetAnchorMax({1, 1});  // 200 x 100 pixels: the disc stretches to 100 x 50
  image->sprite = "flag";
  // The tint multiplies the shape colours: the white disc becomes 1, 1, 0.5 while the red square,
  // having no blue, stays as it is.
  image->SetColor({1, 1, 0.5f, 1});
  // The stretched disc covers x 50 to 150 and y 25 to 75. Pixel 140 is inside it but would lie
  // outside a round disc 50 pixels across, so that case proves the stretch; pixel 160 is just past
  // it.
  const struct {
    const char* what;
    int x, y;
    Color expected;
  } looks[] = {
      {"the disc's middle", 100, 50, {1, 1, 0.5f, 1}},
      {"inside the stretched disc", 140, 50, {1, 1, 0.5f, 1}},
      {"the square beside it", 160, 50, {1, 0, 0, 1}},
      {"the square's corner", 5, 5, {1, 0, 0, 1}},
  };
  device->Begin(Color::Black());
  engine.Frame();
  for (const auto& look : looks) {
    SCOPED_TRACE(look.what);
    const Color seen = device->ReadPixel(look.x, look.y);
    EXPECT_NEAR(seen.r, look.expected.r, 0.02f);
    EXPECT_NEAR(seen.g, look.expected.g, 0.02f);
    EXPECT_NEAR(seen.b, look.expected.b, 0.02f);
  }
  image->type = eng::ImageType::Filled;
  image->fillMethod = eng::FillMethod::Horizontal;
  image->SetFillAmount(0.5f);
  // Clearing again matters here: without it the unfilled half would still show the full picture of
  // the previous frame.
  device->Begin(Color::Black());
  engine.Frame();
  // Half of 200 pixels is filled from the left, so x = 40 lies in the filled part and left of the
  // disc, which starts at 50.
  EXPECT_NEAR(device->ReadPixel(40, 50).r, 1, 0.02f) << "the filled half shows the square";
  EXPECT_NEAR(device->ReadPixel(160, 50).r, 0, 0.02f) << "the rest is empty";
  device->Present();
  ui.SetRenderer(nullptr);
  eng::DestroyImmediate(&canvas->gameObject());
}

}  // namespace
