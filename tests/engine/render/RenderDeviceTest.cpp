/*
 * Checks the render devices directly, below the draw list: what they draw, save, refuse and log,
 * and how textures and the texture cache behave. Begin clears the frame, Triangle draws the shared
 * shape, and ReadPixel or SavePng shows the result. The software and window devices must give the
 * same pixels, while the null device only counts triangles. Failures are seen through return
 * values or a LogCapture, which has to exist before the failing call.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/NullDevice.h"
#include "engine/render/SdlWindowDevice.h"
#include "engine/render/TextureCache.h"

using namespace rendertest;

namespace {

// The right angle is at (0, 0), so points with x + y below 40 are inside: (5, 5) is covered and
// (60, 40) is not. No texture is passed, which leaves the plain vertex colour.
void Triangle(eng::RenderDevice& device, eng::Color color) {
  eng::Color32 c = eng::Color32::From(color);
  const eng::Vertex v[] = {{{0, 0}, c, {}}, {{40, 0}, c, {}}, {{0, 40}, c, {}}};
  const int idx[] = {0, 1, 2};
  device.DrawGeometry(v, idx, nullptr, eng::BlendMode::Alpha);
}

}  // namespace

TEST(RenderDevice, EveryBackendDrawsTheSameTriangle) {
  for (auto backend : {eng::RenderBackend::Software, eng::RenderBackend::Window}) {
    SCOPED_TRACE(static_cast<int>(backend));
    auto device = eng::RenderDevice::Create(backend, 64, 48);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->width(), 64);
    EXPECT_EQ(device->height(), 48);
    device->Begin(BLUE);
    Triangle(*device, RED);
    EXPECT_TRUE(Near(device->ReadPixel(5, 5), RED));
    EXPECT_TRUE(Near(device->ReadPixel(60, 40), BLUE));
    // A position outside the frame gives Clear, neither the drawn colour nor the background.
    EXPECT_TRUE(Near(device->ReadPixel(-1, 0), eng::Color::Clear()));
    device->Present();
  }
}

TEST(RenderDevice, SoftwareFrameSavesAsPngAndReadsBack) {
  auto device = eng::SoftwareDevice::Create(32, 32);
  ASSERT_NE(device, nullptr);
  device->Begin(GREEN);
  Triangle(*device, RED);
  device->Present();
  std::string path = ScreenshotPath("device_save");
  ASSERT_TRUE(device->SavePng(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 32);
  Uint8 r, g, b, a;
  SDL_LockSurface(loaded);
  // Row 30 and column 30 lie outside the triangle, as 30 + 30 is over 40, so the background green
  // must come back.
  auto* row = static_cast<Uint8*>(loaded->pixels) + 30 * loaded->pitch;
  // Starts at zero because a PNG may load with three bytes a pixel, which leaves one byte of the
  // value unwritten by the copy.
  Uint32 pixel = 0;
  std::memcpy(&pixel, row + 30 * loaded->format->BytesPerPixel, loaded->format->BytesPerPixel);
  SDL_GetRGBA(pixel, loaded->format, &r, &g, &b, &a);
  SDL_UnlockSurface(loaded);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(g, 255);
  EXPECT_EQ(r, 0);

  eng::LogCapture log;
  EXPECT_FALSE(device->SavePng("/nonexistent-dir/x.png"));
  EXPECT_TRUE(log.ContainsPart("/nonexistent-dir/x.png"));
}

TEST(RenderDevice, NullDeviceCountsWorkAndRefusesScreenshots) {
  eng::LogCapture log;
  eng::NullDevice device(10, 10);
  device.Begin(RED);
  Triangle(device, RED);
  EXPECT_EQ(device.trianglesDrawn(), 1);
  EXPECT_TRUE(Near(device.ReadPixel(1, 1), eng::Color::Clear()));
  EXPECT_FALSE(device.SavePng("x.png"));
  // Only the refused screenshot is an error; reading a pixel from the null device is not logged.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
  auto blank = device.CreateBlankTexture(4, 2);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->width(), 4);
  EXPECT_EQ(blank->handle(), nullptr);
}

#ifdef NDEBUG  // with assertions on, bad indices stop the program instead (the death test below)
TEST(RenderDevice, BadIndicesAreRefusedNotRead) {
  eng::LogCapture log;
  auto device = eng::SoftwareDevice::Create(8, 8);
  const eng::Vertex v[] = {{{0, 0}, {}, {}}, {{8, 0}, {}, {}}, {{0, 8}, {}, {}}};
  const int outOfRange[] = {0, 1, 3};
  const int notTriangles[] = {0, 1};
  device->DrawGeometry(v, outOfRange, nullptr, eng::BlendMode::Alpha);
  device->DrawGeometry(v, notTriangles, nullptr, eng::BlendMode::Alpha);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
}
#else
TEST(RenderDeviceDeathTest, BadIndicesStopTheProgramWithTheFix) {
  // This style starts the test program afresh for the dying process instead of only forking, which
  // is more reliable when other threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const eng::Vertex v[] = {{{0, 0}, {}, {}}, {{8, 0}, {}, {}}, {{0, 8}, {}, {}}};
  const int outOfRange[] = {0, 1, 3};
  const int notTriangles[] = {0, 1};
  // The device is made inside the statement, so it exists only in the process that dies.
  EXPECT_DEATH(eng::SoftwareDevice::Create(8, 8)->DrawGeometry(v, outOfRange, nullptr, eng::BlendMode::Alpha),
               "pass three indices per triangle, each below the vertex count");
  EXPECT_DEATH(eng::SoftwareDevice::Create(8, 8)->DrawGeometry(v, notTriangles, nullptr, eng::BlendMode::Alpha),
               "pass three indices per triangle");
}
#endif

TEST(RenderDevice, TexturesOutliveTheirDeviceSafely) {
  auto device = eng::SoftwareDevice::Create(8, 8);
  std::shared_ptr<eng::Texture> texture = device->CreateBlankTexture(16, 16);
  ASSERT_NE(texture, nullptr);
  std::vector<uint32_t> pixels(4, 0xFFFF0000u);
  device.reset();  // the renderer lives on inside the texture
  // A 2 x 2 block of four-byte pixels has 8 bytes a row, the last argument.
  EXPECT_TRUE(texture->Update(0, 0, 2, 2, pixels.data(), 8));
  eng::LogCapture log;
  // From 15, a width of 2 ends at 17, past the 16 pixel edge, so the update is refused and logged.
  EXPECT_FALSE(texture->Update(15, 15, 2, 2, pixels.data(), 8));
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
  texture.reset();
}

TEST(TextureCache, LoadsOncePerPathAndRemembersFailures) {
  auto device = eng::SoftwareDevice::Create(8, 8);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  std::string path = ScreenshotPath("texture_cache_source");
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
  auto& cache = device->textures();
  auto first = cache.Get(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width(), 3);
  // The same pointer shows that the second call shares the loaded texture.
  EXPECT_EQ(cache.Get(path), first);

  eng::LogCapture log;
  EXPECT_EQ(cache.Get("/no/such/image.png"), nullptr);
  EXPECT_EQ(cache.Get("/no/such/image.png"), nullptr);
  // Two failed calls but one error: the second is answered from the remembered failure.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(log.ContainsPart("'/no/such/image.png'"));
}
