/*
 * Checks the order in which a DrawList draws its items, how cameras select from them, how items
 * are merged into batches, and how sorting layers get their numbers. Items stay in the list after
 * a flush and go only with Clear, so one list can serve several cameras or frames. Order and
 * clipping are judged by pixels read back from the device, batching by the counters of a
 * NullDevice.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/NullDevice.h"
#include "engine/render/SortingLayers.h"

using namespace rendertest;
using eng::DrawOrder;

class DrawListPixels : public PixelTest {};

TEST_F(DrawListPixels, SortsByLayerThenOrderThenGroupThenSubmission) {
  eng::SortingLayers layers;
  layers.Set("Background", -10);
  layers.Set("Foreground", 10);
  // Each case: the first square is submitted first yet must end under the second, and the reverse.
  struct Case {
    const char* name;
    // The field below holds the order of the red square, which is submitted first and must end on
    // top; above belongs to the blue one. In each case red has the larger value in the deciding
    // key, and where lesser keys differ they favour blue, so a wrong priority would show blue.
    DrawOrder below, above;
  };
  const Case cases[] = {
      {"layer order", {layers.OrderOf("Foreground"), -100, -100}, {layers.OrderOf("Background"), 100, 100}},
      {"order in layer", {0, 5, -100}, {0, -5, 100}},
      {"group", {0, 0, 7}, {0, 0, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    list.Clear();
    Square(list, c.below, {0, 0}, 20, RED);   // submitted first, drawn last (on top)
    Square(list, c.above, {0, 0}, 20, BLUE);  // submitted second, drawn first
    Render();
    EXPECT_TRUE(Near(At(0, 0), RED));
  }
  // Equal keys: submission order, and several flushes of one list draw alike.
  list.Clear();
  // The numbers are half sizes: green covers x -10 to 10 and blue -5 to 15. At x = 3 they overlap
  // and the later blue wins, while x = -8 is outside blue and stays green.
  Square(list, {}, {0, 0}, 20, RED);
  Square(list, {}, {0, 0}, 10, GREEN);
  Square(list, {}, {5, 0}, 10, BLUE);
  Render();
  Render();
  Save("draw_list_sort");
  EXPECT_TRUE(Near(At(-8, 0), GREEN));
  EXPECT_TRUE(Near(At(3, 0), BLUE));
  EXPECT_TRUE(Near(At(-15, 15), RED));
  EXPECT_TRUE(Near(At(-30, 0), eng::Color::Black()));
}

TEST_F(DrawListPixels, CamerasClipToViewportsSkipHiddenLayersAndDrawByDepth) {
  Square(list, {0, 0, 0, 0}, {0, 0}, 500, RED);   // layer 0 fills any view
  Square(list, {0, 1, 0, 3}, {0, 0}, 500, BLUE);  // layer 3 on top where seen
  eng::CameraView left = camera, right = camera;
  left.viewport = {0, 0, 0.5f, 1};
  left.layerMask = 1u;  // layer 0 only
  // The left camera draws last, so without clipping its red would also cover the right half.
  left.depth = 1;
  right.viewport = {0.5f, 0, 0.5f, 1};
  right.depth = 0;
  eng::CameraView off = camera;
  off.enabled = false;
  // If this disabled camera were drawn, its view of layer 3 would turn the left half blue.
  off.layerMask = 1u << 3;
  device->Begin(GREEN);
  eng::CameraView cameras[] = {left, right, off};
  list.FlushCameras(cameras, *device);
  device->Present();
  Save("draw_list_cameras");
  EXPECT_TRUE(Near(device->ReadPixel(10, 50), RED));
  EXPECT_TRUE(Near(device->ReadPixel(90, 50), BLUE));
}

TEST(DrawList, BatchesNeighboursWithOneTextureAndBlend) {
  eng::NullDevice device(100, 100);
  eng::CameraView camera;
  eng::DrawList list;
  for (int i = 0; i < 5; ++i) Square(list, {}, {0, 0}, 1, RED);
  Square(list, {0, 0, 0, 0}, {0, 0}, 1, RED);
  // The blend mode differs from that of the six squares, so this triangle needs a second batch.
  // The total is 6 * 2 + 1 = 13 triangles.
  list.BeginItem({}, nullptr, eng::BlendMode::Additive);
  list.AddVertex({0, 0}, {});
  list.AddVertex({1, 0}, {});
  list.AddVertex({0, 1}, {});
  list.AddTriangle(0, 1, 2);
  list.Flush(camera, device);
  EXPECT_EQ(list.lastBatchCount(), 2);
  EXPECT_EQ(device.trianglesDrawn(), 13);
  list.Clear();
  list.Flush(camera, device);
  EXPECT_EQ(list.lastBatchCount(), 0);
  EXPECT_EQ(list.itemCount(), 0u);
}

TEST(SortingLayers, UnknownNameWarnsOnceAndUsesDefault) {
  eng::LogCapture log;
  eng::SortingLayers layers;
  // Not 0, so the fallback for an unknown name is seen to use this value and not a fixed zero.
  layers.Set("Default", 2);
  layers.Set("UI", 100);
  layers.Set("Back", -1);
  EXPECT_EQ(layers.OrderOf("UI"), 100);
  EXPECT_EQ(layers.OrderOf("Missing"), 2);
  EXPECT_EQ(layers.OrderOf("Missing"), 2);
  // Two lookups of the same unknown name, but a single warning.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
  EXPECT_TRUE(log.ContainsPart("'Missing'"));
  // Sorted by their order numbers, not by when they were set.
  EXPECT_EQ(layers.names(), (std::vector<std::string>{"Back", "Default", "UI"}));
}
