#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenTransitionPass.h"

using namespace rendertest;
using eng::Color;

namespace {
// The looks of the transitions and the vignette go with the game's other look screenshots.
std::string LookShot(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(BRUMLO_TEST_BINARY_DIR) / "screenshots" / "look";
  std::filesystem::create_directories(dir);
  return (dir / ("pass_" + name + ".png")).string();
}
}  // namespace

class TransitionPixels : public PixelTest {
 protected:
  void Frame(const eng::ScreenTransitionPass& pass) {
    device->Begin(Color::White());
    Square(list, {}, {0, 0}, 500, GREEN);
    list.Flush(camera, *device);
    pass.Draw(*device);
    device->Present();
  }
};

TEST_F(TransitionPixels, CoverClosesEachSectionFromBothSides) {
  eng::ScreenTransitionPass pass;
  pass.backgroundColor = RED;
  pass.sections = 2;  // bands 0..50 and 50..100 pixels wide

  Frame(pass);  // cover 0: the scene shows
  for (int x : {0, 25, 50, 99}) EXPECT_TRUE(Near(device->ReadPixel(x, 50), GREEN)) << x;

  pass.cover = 0.5f;  // each band is covered a quarter of its width from each edge
  Frame(pass);
  Save("transition_half");
  for (int x : {1, 11, 38, 48, 51, 61, 88, 98}) EXPECT_TRUE(Near(device->ReadPixel(x, 50), RED)) << x;
  for (int x : {14, 25, 35, 64, 75, 85}) EXPECT_TRUE(Near(device->ReadPixel(x, 50), GREEN)) << x;

  pass.cover = 1;
  Frame(pass);
  for (int y : {0, 50, 99}) {
    for (int x : {0, 25, 49, 50, 51, 99}) EXPECT_TRUE(Near(device->ReadPixel(x, y), RED)) << x << "," << y;
  }
}

TEST_F(TransitionPixels, VignetteDarkensCornersNotCentre) {
  eng::ScreenTransitionPass pass;
  pass.vignette = 1;
  Frame(pass);
  Save("transition_vignette");
  Color centre = device->ReadPixel(50, 50), edge = device->ReadPixel(50, 2), corner = device->ReadPixel(1, 1);
  EXPECT_GT(centre.g, 0.95f);
  EXPECT_LT(edge.g, centre.g - 0.2f);
  EXPECT_LT(corner.g, 0.1f);
}

TEST(ScreenTransitionPass, ParametersByName) {
  eng::LogCapture log;
  eng::ScreenTransitionPass pass;
  EXPECT_FALSE(pass.visible());
  EXPECT_TRUE(pass.SetFloat("cover", 0.25f));
  EXPECT_TRUE(pass.SetColor("backgroundColor", BLUE));
  EXPECT_TRUE(pass.SetInt("sections", 8));
  EXPECT_TRUE(pass.SetFloat("vignette", 0.5f));
  EXPECT_EQ(pass.GetFloat("cover"), 0.25f);
  EXPECT_EQ(pass.GetFloat("sections"), 8.0f);
  EXPECT_EQ(pass.GetFloat("vignette"), 0.5f);
  EXPECT_EQ(pass.GetColor("backgroundColor"), BLUE);
  EXPECT_TRUE(pass.visible());
  EXPECT_TRUE(pass.SetFloat("sections", 3.6f));
  EXPECT_EQ(pass.sections, 4);

  EXPECT_FALSE(pass.SetFloat("ratio", 1));
  EXPECT_FALSE(pass.SetColor("cover", RED));
  EXPECT_FALSE(pass.SetInt("backgroundColor", 1));
  EXPECT_EQ(pass.GetFloat("ratio"), std::nullopt);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 3);
  EXPECT_TRUE(log.ContainsPart("'ratio'"));
  EXPECT_EQ(pass.cover, 0.25f);
}

// The wheel closes each of its wedges clockwise from its start angle: at half cover the first half
// of every wedge (seen from the centre) is covered and the second half shows the scene.
TEST_F(TransitionPixels, WheelSweepsEachWedgeShut) {
  eng::ScreenTransitionPass pass;
  pass.shape = eng::ScreenTransitionPass::Shape::Wheel;
  pass.backgroundColor = RED;
  pass.sections = 4;  // wedges starting straight up, right, down and left of the centre
  Frame(pass);
  EXPECT_TRUE(Near(device->ReadPixel(70, 20), GREEN)) << "open at cover 0";

  pass.cover = 0.5f;
  Frame(pass);
  EXPECT_TRUE(device->SavePng(LookShot("wheel_half")));
  // The wedge from 12 o'clock to 3 o'clock: covered up to half past one, open after.
  EXPECT_TRUE(Near(device->ReadPixel(58, 10), RED)) << "just right of straight up";
  EXPECT_TRUE(Near(device->ReadPixel(90, 42), GREEN)) << "just above 3 o'clock";
  EXPECT_TRUE(Near(device->ReadPixel(90, 58), RED)) << "just below 3 o'clock: the next wedge starts";
  EXPECT_TRUE(Near(device->ReadPixel(10, 42), RED)) << "just above 9 o'clock";

  pass.cover = 1;
  Frame(pass);
  for (int x : {0, 50, 99})
    for (int y : {0, 50, 99}) EXPECT_TRUE(Near(device->ReadPixel(x, y), RED)) << x << "," << y;
}

// With the fade the open part of the scene already takes on the background colour by the cover.
TEST_F(TransitionPixels, FadeBlendsTheOpenSceneTowardTheBackground) {
  eng::ScreenTransitionPass pass;
  pass.backgroundColor = RED;
  pass.sections = 2;
  pass.cover = 0.5f;
  ASSERT_TRUE(pass.SetInt("fadeToBackgroundColour", 1));
  Frame(pass);
  EXPECT_TRUE(device->SavePng(LookShot("shutter_fade_half")));
  EXPECT_TRUE(Near(device->ReadPixel(25, 50), Color{0.5f, 0.5f, 0, 1}, 0.03f)) << "half way to red";
  EXPECT_TRUE(Near(device->ReadPixel(1, 50), RED)) << "the bands themselves are full";
}

// The power shapes the vignette: a higher power keeps more of the screen clear, the corners still
// darken fully.
TEST_F(TransitionPixels, VignettePowerKeepsTheMiddleClear) {
  eng::ScreenTransitionPass soft, sharp;
  soft.vignette = sharp.vignette = 1;
  ASSERT_TRUE(sharp.SetFloat("_VignettePower", 5));
  EXPECT_EQ(sharp.GetFloat("_VignettePower"), 5.0f);
  Frame(soft);
  const Color softEdge = device->ReadPixel(50, 5);
  Frame(sharp);
  EXPECT_TRUE(device->SavePng(LookShot("vignette_power5")));
  const Color sharpEdge = device->ReadPixel(50, 5);
  EXPECT_GT(sharpEdge.g, softEdge.g + 0.1f);
  EXPECT_LT(device->ReadPixel(0, 0).g, 0.2f) << "the corners still darken";
}
