/*
 * Checks text from decoding to pixels: UTF-8 input, glyph measuring and caching, font fallback and
 * alignment. Tests that care about the picture render through the pixel fixture and look at the
 * extent of the lit pixels instead of exact shapes, since glyph edges are smoothed. Cache and
 * logging tests use a null device, because measuring and filling a draw list need no picture. The
 * font chain belongs to the device's glyph cache, so a test that replaces it affects only its own
 * device.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/NullDevice.h"
#include "engine/render/Utf8.h"

using namespace rendertest;
using eng::Color;
using eng::TextStyle;

namespace {

// Lit pixels (any channel above half) in columns [x0, x1) and the bounds of them.
struct Ink {
  // The bounds start inverted so that the first lit pixel sets all four. With no ink they stay
  // that way and mean nothing, so check count first.
  int count = 0, minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};
Ink InkOf(eng::RenderDevice& device, int x0 = 0, int x1 = -1) {
  // A negative end stands for the full width of the device.
  if (x1 < 0) x1 = device.width();
  Ink ink;
  for (int y = 0; y < device.height(); ++y) {
    for (int x = x0; x < x1; ++x) {
      Color c = device.ReadPixel(x, y);
      if (c.r > 0.5f || c.g > 0.5f || c.b > 0.5f) {
        ++ink.count;
        ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
        ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
      }
    }
  }
  return ink;
}

// The raster size starts out equal to the world size, cut to a whole number. To scale text without
// new glyphs, change size afterwards and leave pixelSize alone.
TextStyle Style(float size, eng::HorizontalAlign h = eng::HorizontalAlign::Left,
                eng::VerticalAlign v = eng::VerticalAlign::Top) {
  TextStyle s;
  s.size = size;
  s.pixelSize = static_cast<int>(size);
  s.horizontal = h;
  s.vertical = v;
  return s;
}

}  // namespace

class TextPixels : public PixelTest {};

TEST_F(TextPixels, ChineseTextDrawsWithTheFallbackFontsGlyphs) {
  auto& glyphs = device->glyphs();
  TextStyle style = Style(30, eng::HorizontalAlign::Center, eng::VerticalAlign::Middle);
  style.color = GREEN;
  // CJK glyphs advance a full em each.
  EXPECT_NEAR(glyphs.MeasureWidth("你好", style), 60, 3);
  ASSERT_TRUE(glyphs.Draw(list, {}, "你好", style, {}));
  Render();
  Save("text_chinese");
  Ink withFallback = InkOf(*device);
  EXPECT_GT(withFallback.count, 150);
  // The corner of the bounds may be partly lit, but not full green as the corner of a solid block
  // would be.
  EXPECT_TRUE(Near(device->ReadPixel(withFallback.minX, withFallback.minY), Color::Black(), 0.6f));

  // Without the CJK font the same text becomes missing-glyph boxes: a different picture.
  glyphs.SetFontChain({eng::GlyphCache::DEFAULT_LATIN_FONT});
  list.Clear();
  ASSERT_TRUE(glyphs.Draw(list, {}, "你好", style, {}));
  Render();
  Save("text_chinese_without_fallback");
  Ink boxes = InkOf(*device);
  EXPECT_NE(boxes.count, withFallback.count);
  // Two full-em glyphs measured about 60 before; a lower width shows that the old advances are not
  // reused after the chain changes.
  EXPECT_LT(glyphs.MeasureWidth("你好", style), 50);
}

TEST_F(TextPixels, AlignmentPlacesTheBlockAroundTheOrigin) {
  auto& glyphs = device->glyphs();
  struct Case {
    const char* name;
    eng::HorizontalAlign h;
    eng::VerticalAlign v;
    bool inkLeftOfCentre, inkRightOfCentre, inkAboveCentre, inkBelowCentre;
  };
  const Case cases[] = {
      {"left top", eng::HorizontalAlign::Left, eng::VerticalAlign::Top, false, true, false, true},
      {"right bottom", eng::HorizontalAlign::Right, eng::VerticalAlign::Bottom, true, false, true, false},
      {"centre middle", eng::HorizontalAlign::Center, eng::VerticalAlign::Middle, true, true, true, true},
  };
  // The centring check after the loop reads the last frame drawn, so the centred case must stay
  // last in the table.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    list.Clear();
    ASSERT_TRUE(glyphs.Draw(list, {}, "HH", Style(20, c.h, c.v), {}));
    Render();
    Ink ink = InkOf(*device);
    ASSERT_GT(ink.count, 0);
    // The centre is at pixel 50; the limits of 49 and 51 leave a pixel of slack for smoothed
    // edges.
    EXPECT_EQ(ink.minX < 49, c.inkLeftOfCentre);
    EXPECT_EQ(ink.maxX > 51, c.inkRightOfCentre);
    EXPECT_EQ(ink.minY < 49, c.inkAboveCentre);
    EXPECT_EQ(ink.maxY > 51, c.inkBelowCentre);
  }
  // Centred text is centred: equal ink either side.
  EXPECT_NEAR((50 - InkOf(*device).minX) - (InkOf(*device).maxX + 1 - 50), 0, 3);
}

TEST(GlyphCache, MeasuresAndCachesEachGlyphOnce) {
  eng::NullDevice device(100, 100);
  auto& glyphs = device.glyphs();
  TextStyle style = Style(20);
  float one = glyphs.MeasureWidth("Brumlo", style);
  EXPECT_GT(one, 40);
  EXPECT_LT(one, 100);
  // Same glyphs at another world size share the raster: width scales, no new glyphs.
  size_t cached = glyphs.glyphCount();
  TextStyle big = style;
  // Only the world size doubles; pixelSize stays 20, so the rasters made for the first measurement
  // still fit.
  big.size = 40;
  EXPECT_NEAR(glyphs.MeasureWidth("Brumlo", big), 2 * one, 1e-3f);
  EXPECT_EQ(glyphs.glyphCount(), cached);
  eng::DrawList list;
  for (int frame = 0; frame < 3; ++frame) glyphs.Draw(list, {}, "Brumlo 你好", style, {});
  // Measuring has already cached the letters of the first word, so three frames of drawing add
  // only the characters not seen before.
  EXPECT_EQ(glyphs.glyphCount(), cached + 3);  // space and two CJK glyphs
  EXPECT_EQ(glyphs.pageCount(), 1u);
  // Two lines: the widest counts, the height grows by a line.
  eng::Vec2 block = glyphs.Measure("ab\nBrumlo", style);
  EXPECT_NEAR(block.x, one, 1e-3f);
  EXPECT_GT(block.y, 1.8f * glyphs.Measure("ab", style).y);
}

TEST(GlyphCache, MissingFontsAreLoggedAndSkipped) {
  eng::LogCapture log;
  eng::NullDevice device(10, 10);
  auto& glyphs = device.glyphs();
  // The bad font comes first, so a positive width can only come from the chain moving on to the
  // next entry.
  glyphs.SetFontChain({"/no/such/font.ttf", eng::GlyphCache::DEFAULT_LATIN_FONT});
  EXPECT_GT(glyphs.MeasureWidth("abc", Style(10)), 0);
  EXPECT_TRUE(log.ContainsPart("'/no/such/font.ttf'"));
  // This chain names the same bad path again, and its failure is not logged a second time. With no
  // usable font left, drawing returns false and the width is 0.
  glyphs.SetFontChain({"/no/such/font.ttf"});
  eng::DrawList list;
  EXPECT_FALSE(glyphs.Draw(list, {}, "abc", Style(10), {}));
  EXPECT_FALSE(glyphs.Draw(list, {}, "abc", Style(10), {}));
  EXPECT_EQ(glyphs.MeasureWidth("abc", Style(10)), 0);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);  // the font once, the empty chain once
}

TEST(Utf8, DecodesValidTextAndReplacesEachBadByte) {
  const char32_t R = eng::REPLACEMENT_CHARACTER;
  struct Case {
    const char* name;
    std::string text;
    std::vector<char32_t> expected;
  };
  // A bad sequence yields one replacement per byte, and decoding resumes at the next byte, so the
  // 'z' after a stray byte survives. The rejected sequences would otherwise decode to values that
  // are not allowed: C0 AF to 0x2F in more bytes than needed, ED A0 80 to the surrogate 0xD800,
  // and F4 90 80 80 to 0x110000, one past the limit.
  const Case cases[] = {
      {"ascii", "Hi", {'H', 'i'}},
      {"two three four bytes", "\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x98\x80", {0xE9, 0x4F60, 0x1F600}},
      {"truncated at end", "a\xE4\xBD", {'a', R, R}},
      {"stray continuation", "\x80z", {R, 'z'}},
      {"overlong", "\xC0\xAF", {R, R}},
      {"surrogate", "\xED\xA0\x80", {R, R, R}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
      {"invalid lead", "\xFF", {R}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(eng::DecodeUtf8(c.text), c.expected);
  }
}
