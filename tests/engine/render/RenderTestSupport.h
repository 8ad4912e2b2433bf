#pragma once
// Shared fixture for the headless pixel tests: a 100 x 100 software device seen by a camera on which
// one world unit is one pixel, world (0, 0) at pixel (50, 50), world y up.
#include <gtest/gtest.h>
#include "BuildPaths.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareDevice.h"

namespace rendertest {

// Where a test's screenshot goes, under the build directory; printed so a person can look at it.
inline std::string ScreenshotPath(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "render";
  std::filesystem::create_directories(dir);
  std::string path = (dir / (name + ".png")).string();
  std::printf("screenshot: %s\n", path.c_str());
  return path;
}

// Channels within tolerance (0..1 scale).
inline ::testing::AssertionResult Near(eng::Color actual, eng::Color expected, float tolerance = 0.02f) {
  auto off = [&](float a, float b) { return std::fabs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a)) {
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b
                                         << ", " << actual.a << ") expected (" << expected.r << ", "
                                         << expected.g << ", " << expected.b << ", " << expected.a << ")";
  }
  return ::testing::AssertionSuccess();
}

class PixelTest : public ::testing::Test {
 protected:
  static constexpr int SIZE = 100;
  void SetUp() override {
    device = eng::SoftwareDevice::Create(SIZE, SIZE);
    ASSERT_NE(device, nullptr);
    camera.orthographicSize = SIZE / 2.0f;
    camera.aspect = 1;
  }
  // Clears to background, flushes the list through the camera, presents.
  void Render(eng::Color background = eng::Color::Black()) {
    device->Begin(background);
    list.Flush(camera, *device);
    device->Present();
  }
  // The pixel whose centre is nearest world point (x, y).
  eng::Color At(float x, float y) {
    eng::Vec2 s = camera.WorldToScreen({x, y}, {SIZE, SIZE});
    return device->ReadPixel(static_cast<int>(std::floor(s.x)), static_cast<int>(std::floor(s.y)));
  }
  void Save(const std::string& name) { EXPECT_TRUE(device->SavePng(ScreenshotPath(name))); }

  std::unique_ptr<eng::SoftwareDevice> device;
  eng::CameraView camera;
  eng::DrawList list;
};

// An axis-aligned filled square, for order tests.
inline void Square(eng::DrawList& list, const eng::DrawOrder& order, eng::Vec2 centre, float half,
                   eng::Color color) {
  eng::Color32 c = eng::Color32::From(color);
  list.BeginItem(order);
  list.AddVertex(centre + eng::Vec2{-half, -half}, c);
  list.AddVertex(centre + eng::Vec2{half, -half}, c);
  list.AddVertex(centre + eng::Vec2{half, half}, c);
  list.AddVertex(centre + eng::Vec2{-half, half}, c);
  list.AddTriangle(0, 1, 2);
  list.AddTriangle(0, 2, 3);
}

inline const eng::Color RED{1, 0, 0, 1};
inline const eng::Color GREEN{0, 1, 0, 1};
inline const eng::Color BLUE{0, 0, 1, 1};

}  // namespace rendertest
