/*
 * Draws small frames with the software device and checks them by reading pixels back: blend
 * formulas, the joint between two triangles, clipping, texture sampling and the split of work over
 * threads. The small tests compare chosen pixels with colours worked out by hand. The last one
 * replays a fixed pseudo-random scene and compares a hash of the whole frame with a stored value,
 * which also catches changes that no chosen pixel would show.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "RenderTestSupport.h"
#include "engine/render/ScreenTransitionPass.h"
#include "engine/render/SoftwareDevice.h"

using namespace rendertest;
using eng::Color;
using eng::Color32;
using eng::Vertex;

namespace {

// Splits the rectangle into triangles 0-1-2 and 0-2-3, which share the diagonal from (x0, y0) to
// (x1, y1); the seam test depends on that joint. The colour passes through 8-bit channels, so
// callers compare with a small tolerance.
void Quad(eng::RenderDevice& device, float x0, float y0, float x1, float y1, Color color,
          eng::BlendMode blend = eng::BlendMode::Alpha, const eng::Texture* texture = nullptr) {
  Color32 c = Color32::From(color);
  const Vertex v[] = {
      {{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {1, 0}}, {{x1, y1}, c, {1, 1}}, {{x0, y1}, c, {0, 1}}};
  const int idx[] = {0, 1, 2, 0, 2, 3};
  device.DrawGeometry(v, idx, texture, blend);
}

}  // namespace

TEST(SoftwareRasterizer, BlendModesMatchTheirFormulas) {
  auto device = eng::SoftwareDevice::Create(8, 8);
  const Color dst{0.4f, 0.6f, 0.8f, 1};
  const Color src{1, 0.5f, 0, 0.5f};
  struct Case {
    eng::BlendMode blend;
    Color expected;
  };
  // Worked for red, source 1 at alpha 0.5 over 0.4: Alpha gives 0.5 + 0.2 = 0.7, Additive 0.4 +
  // 0.5 = 0.9, and Multiply 0.4 * 1 = 0.4 with the source alpha left out. None writes the source
  // as it is.
  const Case cases[] = {
      {eng::BlendMode::None, src},
      {eng::BlendMode::Alpha, {0.7f, 0.55f, 0.4f, 1}},
      {eng::BlendMode::Additive, {0.9f, 0.85f, 0.8f, 1}},
      {eng::BlendMode::Multiply, {0.4f, 0.3f, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.blend));
    device->Begin(dst);
    Quad(*device, 0, 0, 8, 8, src, c.blend);
    EXPECT_TRUE(Near(device->ReadPixel(4, 4), c.expected, 0.01f));
  }
}

TEST(SoftwareRasterizer, TranslucentQuadShowsNoSeamAndKeepsToItsPixels) {
  auto device = eng::SoftwareDevice::Create(16, 16);
  device->Begin(Color::Black());
  // Each inside pixel must be blended exactly once: half-transparent white over black gives 0.5,
  // while a diagonal pixel filled by both triangles would reach 0.75 and one filled by neither
  // would stay 0.
  Quad(*device, 2, 2, 14, 14, Color{1, 1, 1, 0.5f});  // two triangles share the diagonal
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      bool inside = x >= 2 && x < 14 && y >= 2 && y < 14;
      EXPECT_TRUE(Near(device->ReadPixel(x, y), inside ? Color{0.5f, 0.5f, 0.5f, 1} : Color::Black(), 0.01f))
          << x << "," << y;
    }
  }
  // A clip keeps drawing inside it.
  device->Begin(Color::Black());
  // The rectangle is x, y, width and height, so pixels 4 to 7 pass on each axis; 3 and 8 are the
  // nearest ones outside.
  device->SetClip(eng::PixelRect{4, 4, 4, 4});
  Quad(*device, 0, 0, 16, 16, RED);
  EXPECT_TRUE(Near(device->ReadPixel(5, 5), RED));
  EXPECT_TRUE(Near(device->ReadPixel(3, 5), Color::Black()));
  EXPECT_TRUE(Near(device->ReadPixel(8, 5), Color::Black()));
}

TEST(SoftwareRasterizer, SamplesSmallTexturesAndFramesDoNotDependOnThreads) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  const uint32_t texels[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
  // Copied row by row because the pitch of a surface may be larger than the 8 bytes of its two
  // texels.
  for (int y = 0; y < 2; ++y) std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, texels + 2 * y, 8);
  std::vector<std::vector<Color>> frames;
  for (int threads : {1, 3, 8}) {
    auto device = eng::SoftwareDevice::Create(40, 40, threads);
    auto texture = device->CreateTexture(s);
    device->Begin(Color::Black());
    // Rotated by a few pixels so that no axis-aligned shortcut could be taken.
    Color32 w = Color32::From(Color::White());
    const Vertex v[] = {
        {{12, 8}, w, {0, 0}}, {{32, 12}, w, {1, 0}}, {{28, 32}, w, {1, 1}}, {{8, 28}, w, {0, 1}}};
    const int idx[] = {0, 1, 2, 0, 2, 3};
    device->DrawGeometry(v, idx, texture.get(), eng::BlendMode::Alpha);
    // The centre of pixel (14, 13) is 2.5 right of and 5.5 below the first corner, about u = 0.17,
    // v = 0.24, so it falls in the red texel.
    EXPECT_TRUE(Near(device->ReadPixel(14, 13), RED));
    EXPECT_TRUE(Near(device->ReadPixel(26, 14), GREEN));
    EXPECT_TRUE(Near(device->ReadPixel(14, 26), BLUE));
    EXPECT_TRUE(Near(device->ReadPixel(26, 26), Color::White()));
    std::vector<Color> frame;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) frame.push_back(device->ReadPixel(x, y));
    frames.push_back(frame);
  }
  SDL_FreeSurface(s);
  // Compared exactly, without a tolerance: the thread count may not change a pixel at all.
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_EQ(frames[0], frames[2]);
}

namespace {

// FNV-1a over a frame's pixels.
uint64_t FrameHash(eng::SoftwareDevice& device) {
  const SDL_Surface* s = device.surface();
  uint64_t h = 1469598103934665603ull;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    // Stops at the pixel bytes of the row; padding up to the pitch is not part of the picture and
    // must not reach the hash.
    for (int i = 0; i < s->w * 4; ++i) h = (h ^ row[i]) * 1099511628211ull;
  }
  return h;
}

// Every path of the filler over one frame: flat and shaded colours, white, tinted and shaded
// textures, the four blend modes, a clip, tiny and screen-sized triangles, then a screen transition.
std::unique_ptr<eng::SoftwareDevice> DrawEveryPath(int threads) {
  auto device = eng::SoftwareDevice::Create(97, 61, threads);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ARGB8888);
  uint32_t seed = 99;
  // A fixed seed makes the scene repeatable. The shift drops the low bits, which repeat after
  // short periods in such a generator. One more, one fewer or a reordered call changes everything
  // drawn after it, and with it the pinned hash.
  auto next = [&] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  // The generator yields 24 bits, which would leave the alpha byte zero; the multiplication
  // spreads them over all 32.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] = next() * 2654435761u;
  auto texture = device->CreateTexture(s);
  SDL_FreeSurface(s);
  device->Begin(Color{0.2f, 0.3f, 0.4f, 0.9f});
  // Yields values from -10 up to range - 10, so coord(117) runs from -10 to just under 107 and
  // positions fall past both edges of the 97-pixel width.
  auto coord = [&](float range) { return static_cast<float>(next() % 4096) / 4096.0f * range - 10; };
  auto colour = [&] {
    uint32_t c = next();
    return Color32{static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c >> 16),
                   static_cast<uint8_t>(c % 4 == 0   ? 255
                                        : c % 4 == 1 ? 0
                                                     : next())};
  };
  for (int i = 0; i < 240; ++i) {
    const int kind = i % 6;  // flat, shaded, white texture, tinted texture, shaded texture, sliver
    Color32 c0 = kind == 2 ? Color32{255, 255, 255, 255} : colour();
    Color32 c1 = kind == 1 || kind == 4 ? colour() : c0, c2 = kind == 1 || kind == 4 ? colour() : c0;
    const float size = i % 40 == 0 ? 160 : 40;
    Vertex v[] = {{{coord(117), coord(81)}, c0, {coord(3), coord(3)}},
                  {{0, 0}, c1, {coord(3), coord(3)}},
                  {{0, 0}, c2, {coord(3), coord(3)}}};
    v[1].position = v[0].position + eng::Vec2{coord(size), coord(size)};
    // The sliver puts its third corner 0.3 pixels beside the middle of the first edge, which
    // leaves a triangle with almost no area.
    v[2].position = kind == 5 ? v[0].position + (v[1].position - v[0].position) * 0.5f + eng::Vec2{0.3f, 0}
                              : v[0].position + eng::Vec2{coord(size), coord(size)};
    const int idx[] = {0, 1, 2};
    if (i == 120) device->SetClip(eng::PixelRect{10, 7, 50, 33});
    if (i == 180) device->SetClip(std::nullopt);
    device->DrawGeometry(v, idx, kind >= 2 && kind <= 4 ? texture.get() : nullptr,
                         static_cast<eng::BlendMode>(next() % 4));
  }
  eng::ScreenTransitionPass transition;
  transition.cover = 0.3f;
  transition.sections = 3;
  transition.backgroundColor = Color{0.1f, 0.5f, 0.2f, 0.6f};
  transition.vignette = 0.7f;
  transition.Draw(*device);
  return device;
}

}  // namespace

// The picture is pinned to the pixel: a change to the filler that alters any pixel of this frame
// shows here. After a change meant to alter the picture, look at the frames and take the new hash.
TEST(SoftwareRasterizer, EveryPathDrawsTheSamePixelsAsBefore) {
  const uint64_t pinned = 13267479514320007138ull;
  for (int threads : {1, 3}) {
    SCOPED_TRACE(threads);
    auto device = DrawEveryPath(threads);
    EXPECT_EQ(FrameHash(*device), pinned);
    // The hash check above does not stop the test, so the picture is written on a mismatch too.
    if (threads == 1) {
      EXPECT_TRUE(device->SavePng(ScreenshotPath("every_path")));
    }
  }
}
