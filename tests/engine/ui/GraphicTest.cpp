/*
 * Checks what UI graphics produce without drawing them: images and mesh graphics fill a mesh whose
 * area, positions, texture coordinates and colours are inspected, and text reports its measured
 * size. Most objects come from the shared fixture's canvas helpers, while one test calls the text
 * measurer directly. Text needs an engine frame between setting and reading its width; meshes are
 * built on request. The sprite size lookup is shared by images, so the test that installs it also
 * removes it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "tests/engine/ui/UiFixture.h"

using eng::FillMethod;
using eng::Vec2;

namespace {

struct GraphicTest : test::UiFixture {};

// The filled part's area and where its texture coordinates reach, on a 200 x 200 square.
TEST_F(GraphicTest, FillAmountsGiveTheAreaAndStayInTheRectangle) {
  auto* canvas = MakeCanvas("c");
  auto* img = MakeImage(*canvas, "fill", {0, 0}, {200, 200});
  img->type = eng::ImageType::Filled;
  const float A = 200 * 200;
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;
  };
  // Areas are fractions of 40000. The radial amounts are chosen so that the edge of the sweep
  // falls along a side's middle or a diagonal, where the share of the angle equals the share of a
  // square's area: an eighth of a turn covers 5000. Other angles would not match so simply.
  const Case cases[] = {
      {FillMethod::Horizontal, 0, true, 0.3f, 0.3f * A},
      {FillMethod::Horizontal, 1, true, 0.75f, 0.75f * A},
      {FillMethod::Vertical, 0, true, 0.5f, 0.5f * A},
      {FillMethod::Radial360, 0, true, 0.25f, 0.25f * A},
      {FillMethod::Radial360, 0, true, 0.125f, 0.125f * A},
      {FillMethod::Radial360, 2, false, 0.625f, 0.625f * A},
      {FillMethod::Radial360, 1, true, 1.0f, A},
      {FillMethod::Radial180, 0, true, 0.5f, 0.5f * A},
      {FillMethod::Radial90, 0, true, 0.5f, 0.5f * A},
      {FillMethod::Radial90, 3, false, 1.0f, A},
      {FillMethod::Radial360, 0, true, 1.7f, A},    // clamped to 1
      {FillMethod::Horizontal, 0, true, -0.2f, 0},  // clamped to 0
      {FillMethod::Vertical, 0, true, std::nanf(""), 0},
  };
  for (const Case& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->SetFillAmount(c.amount);
    // The setter itself brings the amount into 0..1, so 1.7 reads back as 1. A stored NaN would
    // fail both comparisons.
    EXPECT_GE(img->fillAmount(), 0.0f);
    EXPECT_LE(img->fillAmount(), 1.0f);
    eng::UiMesh mesh;
    img->PopulateMesh(mesh);
    EXPECT_NEAR(mesh.area(), c.area, 1.0f)
        << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
    for (auto& v : mesh.vertices) {
      EXPECT_TRUE(v.position.x >= -100.01f && v.position.x <= 100.01f && v.position.y >= -100.01f &&
                  v.position.y <= 100.01f);
      // Texture coordinates follow the position in the full rectangle, so x = -40 has u = 0.3 at
      // whatever amount. Filling cuts the picture and does not squeeze it into the filled part.
      EXPECT_NEAR(v.uv.x, (v.position.x + 100) / 200, 1e-4);
    }
  }
}

TEST_F(GraphicTest, ClockwiseRadialFillStartsWhereItsOriginSays) {
  auto* canvas = MakeCanvas("c");
  auto* img = MakeImage(*canvas, "fill", {0, 0}, {200, 200});
  img->type = eng::ImageType::Filled;
  img->fillMethod = FillMethod::Radial360;
  img->fillOrigin = 0;  // from the bottom, clockwise: the first quarter is the bottom-left one
  img->SetFillAmount(0.25f);
  eng::UiMesh mesh;
  img->PopulateMesh(mesh);
  // The rectangle is centred on 0, 0, so the bottom-left quarter is where both coordinates are at
  // most 0.
  for (auto& v : mesh.vertices)
    EXPECT_TRUE(v.position.x <= 0.01f && v.position.y <= 0.01f) << v.position.x << "," << v.position.y;
}

TEST_F(GraphicTest, TextWidthIsReadyTheFrameAfterItIsSet) {
  auto* canvas = MakeCanvas("c");
  auto* text = MakeRect(*canvas, "t", {}, {10, 10})->gameObject().AddComponent<eng::Text>();
  text->fontSize = 40;
  text->SetText("Coins");
  // SetText does not measure; the width stays 0 until a frame has run.
  EXPECT_EQ(text->preferredWidth(), 0) << "not measured yet";
  engine.Frame();
  EXPECT_FLOAT_EQ(text->preferredWidth(), 5 * 20);  // estimate: half an em per Latin character
  text->SetText("金币 x2");
  engine.Frame();
  EXPECT_FLOAT_EQ(text->preferredWidth(), 2 * 40 + 3 * 20);  // CJK takes a full em
  // One line is 1.2 times the font size high: 1.2 * 40 = 48.
  EXPECT_FLOAT_EQ(text->preferredHeight(), 48);
}

TEST(TextMeasurer, MalformedUtf8MeasuresAsReplacementCharacters) {
  eng::EstimateTextMeasurer m;
  // The last string is built with its length, because a plain literal would end at the NUL and the
  // measurer would see just "a".
  const std::string bad[] = {"\xff", "\xe4\xbd", "\xc0\xaf", "\xed\xa0\x80", std::string("a\0b", 3)};
  for (const std::string& s : bad) {
    Vec2 size = m.Measure(s, "", 10);
    EXPECT_GT(size.x, 0);
    // Bounds the width at one full em for each byte, so broken input can neither vanish nor
    // measure wider than its length allows.
    EXPECT_LE(size.x, 10.0f * static_cast<float>(s.size()));
  }
  EXPECT_FLOAT_EQ(m.Measure("\xe9\x87\x91", "", 10).x, 10) << "one wide character, not three bytes";
}

TEST_F(GraphicTest, MeshGraphicDropsBadIndicesAndTintsVertices) {
  auto* canvas = MakeCanvas("c");
  auto* mg = MakeRect(*canvas, "m", {}, {10, 10})->gameObject().AddComponent<eng::MeshGraphic>();
  eng::UiMesh mesh;
  mesh.vertices = {{{0, 0}, {}, eng::Color::White()},
                   {{10, 0}, {}, eng::Color::White()},
                   {{0, 10}, {}, eng::Color::White()}};
  // The second triangle names vertex 7 of three. It must be dropped whole, leaving the first
  // triangle's 3 indices and a single logged error.
  mesh.indices = {0, 1, 2, 0, 1, 7};
  eng::LogCapture log;
  mg->SetMesh(mesh);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
  mg->SetColor({0.5f, 1, 1, 1});
  eng::UiMesh out;
  mg->PopulateMesh(out);
  EXPECT_EQ(out.indices.size(), 3u);
  // The white vertex has red 1, which the graphic's colour multiplies to 0.5.
  EXPECT_FLOAT_EQ(out.vertices[0].color.r, 0.5f);
}

TEST_F(GraphicTest, NativeSizeNeedsAKnownSprite) {
  auto* canvas = MakeCanvas("c");
  auto* img = MakeImage(*canvas, "i", {}, {10, 10});
  img->sprite = "coin";
  {
    // The capture ends with this block, so it counts the warning from the call made while no size
    // was known.
    eng::LogCapture log;
    img->SetNativeSize();
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
  }
  eng::Image::SetSpriteSizeLookup([](const std::string& s) -> std::optional<Vec2> {
    if (s == "coin") return Vec2{40, 42};
    return std::nullopt;
  });
  img->SetNativeSize();
  // The lookup is set on the class and not on this image, so it would outlive the test. It is
  // taken away before the check.
  eng::Image::SetSpriteSizeLookup(nullptr);
  EXPECT_EQ(img->rectTransform().size(), (Vec2{40, 42}));
}

}  // namespace
