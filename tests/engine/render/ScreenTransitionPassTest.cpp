#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenTransitionPass.h"

using namespace rendertest;
using eng::Color;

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
