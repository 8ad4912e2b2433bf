/*
 * Draws canvases through the UI drawer onto a small software device and reads pixels back. Each
 * test builds its graphics, calls Draw to clear the device and run a frame, and then samples
 * points inside and outside the expected shape. Canvas positions count from the centre with y
 * upwards, while pixels count from the top left with y downwards, so the canvas centre is pixel
 * 108, 54. The fixture connects the drawer to the UI system before a test and disconnects it
 * afterwards.
 */
#include <gtest/gtest.h>

#include "engine/render/GlyphCache.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/GlyphTextMeasurer.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawer.h"
#include "tests/engine/ui/UiFixture.h"

using eng::Color;
using eng::Vec2;

namespace {

// A 216 x 108 software screen: the canvas is 2160 x 1080 units, 10 units per pixel.
struct UiDrawerTest : test::UiFixture {
  // Declared before the drawer, which refers to it, so that the drawer is destroyed first.
  std::unique_ptr<eng::RenderDevice> device =
      eng::RenderDevice::Create(eng::RenderBackend::Software, 216, 108);
  std::unique_ptr<eng::UiDrawer> drawer;
  eng::Canvas* canvas = nullptr;
  void SetUp() override {
    ASSERT_TRUE(device);
    drawer = std::make_unique<eng::UiDrawer>(*device);
    ui.SetRenderer(drawer.get());
    // The small screen must be in place, and a frame run, before the canvas is made and laid out;
    // the base constructor has set 1920 x 1080.
    input.SetScreen(216, 108, 96);
    engine.Frame();
    canvas = MakeCanvas("c");
  }
  // The drawer is destroyed before the UI system in the base fixture, so the pointer to it is
  // removed first.
  void TearDown() override { ui.SetRenderer(nullptr); }
  void Draw() {
    device->Begin(Color::Black());
    engine.Frame();
  }
  // Leaves a tenth of play in each channel, so small rounding in blending does not fail a test.
  bool IsRed(int x, int y) {
    Color c = device->ReadPixel(x, y);
    return c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
  }
  bool IsBlack(int x, int y) {
    Color c = device->ReadPixel(x, y);
    return c.r < 0.1f && c.g < 0.1f && c.b < 0.1f;
  }
};

TEST_F(UiDrawerTest, FillAmountsAreDrawn) {
  auto* img = MakeImage(*canvas, "bar", {0, 0}, {2000, 600});  // pixels 8..208 x 24..84
  img->SetColor({1, 0, 0, 1});
  img->type = eng::ImageType::Filled;
  img->fillMethod = eng::FillMethod::Horizontal;
  // A quarter of 200 pixels is 50, so the fill ends at x = 58, between the samples at 55 and 65.
  img->SetFillAmount(0.25f);
  Draw();
  EXPECT_TRUE(IsRed(20, 54));
  EXPECT_TRUE(IsRed(55, 54));
  EXPECT_TRUE(IsBlack(65, 54)) << "past a quarter of the bar";
  EXPECT_TRUE(IsBlack(4, 54));

  img->fillMethod = eng::FillMethod::Radial360;
  img->fillOrigin = 2;  // from the top, clockwise: the top-right quarter first
  img->SetFillAmount(0.25f);
  Draw();
  // The sweep turns about pixel 108, 54, so the three samples lie in three different quarters and
  // just the first may be filled.
  EXPECT_TRUE(IsRed(150, 34)) << "top right";
  EXPECT_TRUE(IsBlack(60, 34)) << "top left";
  EXPECT_TRUE(IsBlack(150, 74)) << "bottom right";
}

TEST_F(UiDrawerTest, RunTimePixelsAreDrawnWhileTheyLive) {
  auto* raw = MakeRect(*canvas, "picture", {0, 0}, {2000, 600})->gameObject().AddComponent<eng::RawImage>();
  auto pixels = std::make_shared<eng::PixelImage>();
  pixels->width = 2;
  pixels->height = 1;
  pixels->argb = {0xffff0000, 0xff0000ff};  // red, blue
  raw->pixels = pixels;
  Draw();
  // The picture's two pixels are stretched over x 8 to 108 and 108 to 208.
  EXPECT_TRUE(IsRed(40, 54)) << "the left pixel over the left half";
  Color right = device->ReadPixel(180, 54);
  EXPECT_TRUE(right.b > 0.9f && right.r < 0.1f) << "the right one over the right half";
  // Broken pixels (a size that does not match) draw the plain colour, as no pixels do.
  auto broken = std::make_shared<eng::PixelImage>();
  // A 3 x 3 size asks for nine pixels, but the pixel list stays empty.
  broken->width = 3;
  broken->height = 3;
  raw->pixels = broken;
  raw->SetColor({0, 1, 0, 1});
  Draw();
  Color plain = device->ReadPixel(40, 54);
  EXPECT_TRUE(plain.g > 0.9f && plain.r < 0.1f);
  // Lets go of the last references to both images, so the next draw finds no pixels and has to use
  // the colour alone.
  raw->pixels.reset();
  pixels.reset();
  broken.reset();
  Draw();
  plain = device->ReadPixel(180, 54);
  EXPECT_TRUE(plain.g > 0.9f && plain.b < 0.1f);
}

TEST_F(UiDrawerTest, MaskClipsAndOrderDrawsTheTopmostLast) {
  auto* back = MakeImage(*canvas, "back", {0, 0}, {2160, 1080});
  back->SetColor({0, 0, 1, 1});
  auto* mask = MakeRect(*canvas, "mask", {0, 0}, {400, 400});  // pixels 88..128 x 34..74
  mask->gameObject().AddComponent<eng::RectMask>();
  // 2000 units are 200 pixels, reaching from x = 8 to 208. Unclipped, the red would cover the
  // sample at 70, which lies left of the mask's edge at 88.
  MakeImage(*mask, "inner", {0, 0}, {2000, 2000})->SetColor({1, 0, 0, 1});
  Draw();
  EXPECT_TRUE(IsRed(108, 54));
  Color outside = device->ReadPixel(70, 54);
  EXPECT_GT(outside.b, 0.9f) << "the child is clipped to the mask; the back shows beside it";
  EXPECT_LT(outside.r, 0.1f);
}

TEST_F(UiDrawerTest, TextDrawsChineseAndMeasuresWithTheFont) {
  // The measurer reads the same glyphs the device draws with, so the measured width and the drawn
  // text belong to one font.
  eng::GlyphTextMeasurer measurer(device->glyphs());
  eng::TextMeasurer::Set(&measurer);
  auto* text = MakeRect(*canvas, "t", {0, 0}, {2000, 800})->gameObject().AddComponent<eng::Text>();
  text->fontSize = 500;
  text->alignment = eng::TextAnchor::MiddleCenter;
  text->SetText("金币");
  Draw();
  // The measurer is local while the setting is global, so it is withdrawn before the test ends.
  eng::TextMeasurer::Set(nullptr);
  // Two full-width glyphs come to about 1000 units; the wide range leaves room for differences
  // between fonts.
  EXPECT_GT(text->preferredWidth(), 700);  // two full-width glyphs at 500 units
  EXPECT_LT(text->preferredWidth(), 1300);
  int lit = 0;
  for (int y = 30; y < 80; ++y)
    for (int x = 50; x < 166; ++x)
      if (!IsBlack(x, y)) ++lit;
  EXPECT_GT(lit, 100) << "glyph pixels inside the text's box";
  // The text's box is 80 pixels high and begins at y = 14, so row 2 is outside it.
  for (int x = 0; x < 216; x += 5) EXPECT_TRUE(IsBlack(x, 2)) << "nothing drawn at the top edge";
}

}  // namespace
