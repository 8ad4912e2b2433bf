/*
 * Checks the coordinate conversions of CameraView, its aspect fitting and its layer mask, with no
 * device involved. World and viewport coordinates have y pointing up, while screen pixels count
 * from the top left with y pointing down. The table of cases runs each point through the
 * conversions in both directions, and a second test makes round trips with a camera that is moved,
 * rolled and given a partial viewport at once.
 */
#include <gtest/gtest.h>

#include "engine/render/CameraView.h"

using eng::CameraView;
using eng::Vec2;

namespace {

void ExpectVec(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

CameraView Camera(Vec2 position, float roll, float size, eng::Rect viewport = {0, 0, 1, 1}) {
  CameraView c;
  c.position = {position, -10};
  c.roll = roll;
  c.orthographicSize = size;
  c.viewport = viewport;
  // Comes after the viewport is set, because the aspect is that of the viewport's pixels. For the
  // full screen it is 200 / 100 = 2, so a size of 5 shows 5 units up and 10 to the side.
  c.FitAspect({200, 100});
  return c;
}

}  // namespace

TEST(CameraView, ConvertsBetweenWorldViewportAndScreen) {
  const Vec2 screen{200, 100};
  struct Case {
    const char* name;
    CameraView camera;
    Vec2 world;
    Vec2 viewport;
    Vec2 pixel;
  };
  // In the rolled case the point is 5 units to the right in a view 20 wide: 0.5 + 5 / 20 = 0.75,
  // or pixel 150. In the split case the viewport's centre is at (0.25, 0.75) of the screen from
  // the bottom left, which gives pixel (50, 25) from the top.
  const Case cases[] = {
      {"centre", Camera({0, 0}, 0, 5), {0, 0}, {0.5f, 0.5f}, {100, 50}},
      {"top right corner", Camera({0, 0}, 0, 5), {10, 5}, {1, 1}, {200, 0}},
      {"bottom left corner", Camera({0, 0}, 0, 5), {-10, -5}, {0, 0}, {0, 100}},
      {"moved camera", Camera({3, -2}, 0, 5), {3, -2}, {0.5f, 0.5f}, {100, 50}},
      // A camera rolled 90 degrees counter-clockwise sees world +y to its right.
      {"rolled", Camera({0, 0}, 90, 5), {0, 5}, {0.75f, 0.5f}, {150, 50}},
      // Upper-left quarter of the screen: viewport origin is bottom-left of the screen.
      {"split viewport", Camera({0, 0}, 0, 5, {0, 0.5f, 0.5f, 0.5f}), {0, 0}, {0.5f, 0.5f}, {50, 25}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectVec(c.camera.WorldToViewport(c.world), c.viewport);
    ExpectVec(c.camera.ViewportToWorld(c.viewport), c.world);
    ExpectVec(c.camera.WorldToScreen(c.world, screen), c.pixel);
    ExpectVec(c.camera.ScreenToWorld(c.pixel, screen), c.world);
    ExpectVec(c.camera.WorldToScreenTransform(screen).Apply(c.world), c.pixel);
    ExpectVec(c.camera.ScreenToViewport(c.pixel, screen), c.viewport);
  }
}

TEST(CameraView, RoundTripsArbitraryPointsAndFitsAspect) {
  CameraView c = Camera({1.5f, -4}, 33, 7.5f, {0.25f, 0.1f, 0.5f, 0.8f});
  EXPECT_FLOAT_EQ(c.aspect, (0.5f * 200) / (0.8f * 100));
  for (Vec2 p : {Vec2{0, 0}, Vec2{-12.5f, 3}, Vec2{100, -100}}) {
    ExpectVec(c.ScreenToWorld(c.WorldToScreen(p, {200, 100}), {200, 100}), p);
  }
  c.FitAspect({0, 0});  // an empty screen keeps the aspect
  EXPECT_FLOAT_EQ(c.aspect, 1.25f);
}

TEST(CameraView, LayerMaskCoversLayersZeroToThirtyOne) {
  CameraView c;
  // These are the two bits that 32 and -1 would hit if the shift count wrapped around at 32, so
  // the checks below catch a missing range test.
  c.layerMask = (1u << 31) | 1u;
  EXPECT_TRUE(c.SeesLayer(0));
  EXPECT_TRUE(c.SeesLayer(31));
  EXPECT_FALSE(c.SeesLayer(5));
  EXPECT_FALSE(c.SeesLayer(32));
  EXPECT_FALSE(c.SeesLayer(-1));
  c.layerMask = 0;
  EXPECT_FALSE(c.SeesLayer(0));
}
