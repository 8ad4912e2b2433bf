// The clip of play: frames read from what the screen drew, the newest kept at the asked rate, and
// written as an animated WebP that reads back frame for frame.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/AnimatedImage.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "support/TempDir.h"

namespace {

struct FrameRecorderTest : ::testing::Test {
  // Declared before render, which is built from it, so it is constructed first and destroyed after
  // it.
  eng::Engine engine;
  eng::RenderSystem render{engine, eng::RenderDevice::Create(eng::RenderBackend::Software, 640, 360),
                           eng::FrameRateSettings{-1, 0}};
  test::TempDir dir{"brumlo-clip"};
};

TEST_F(FrameRecorderTest, KeepsTheNewestFramesAtItsRateShrunkToItsWidth) {
  eng::FrameRecorder recorder(render);
  recorder.SetFrameRate(20);
  recorder.SetMaxFrames(30);
  recorder.SetMaxWidth(160);
  // The test adds no camera, so this colour is all the screen has for the recorder to read.
  render.emptyColor = eng::Color{1, 0, 0, 1};
  recorder.Start();
  engine.RunSeconds(3.0f);  // 60 frames a second: one kept in three
  recorder.Stop();
  const size_t kept = recorder.frames().size();
  EXPECT_EQ(kept, 30u) << "only the newest 30 of about 60 stay";
  const eng::ClipFrame& last = recorder.frames().back();
  EXPECT_EQ(last.width, 160);
  // Shrinking 640 x 360 to a width of 160 is a quarter, and the height follows to 90.
  EXPECT_EQ(last.height, 90);
  EXPECT_EQ(last.rgba[0], 255);  // the screen's red
  EXPECT_EQ(last.rgba[1], 0);
  engine.RunSeconds(1.0f);
  EXPECT_EQ(recorder.frames().size(), kept) << "nothing is recorded after Stop";
}

TEST_F(FrameRecorderTest, AClipIsWrittenAsAnAnimatedImageOfItsFramesAndLength) {
  eng::FrameRecorder recorder(render);
  recorder.SetFrameRate(25);
  recorder.SetMaxFrames(125);
  recorder.Start();
  for (int i = 0; i < 360; ++i) {  // six seconds of a screen that changes every frame
    // Red moves by 1/60 each frame, so neighbouring kept frames differ and none could be merged as
    // a repeat.
    render.emptyColor = eng::Color{static_cast<float>(i % 60) / 60.0f, 0.2f, 0.4f, 1};
    engine.Frame();
  }
  // At 60 frames a second, keeping 25 a second makes about 150 over six seconds, so the limit of
  // 125 is reached and the oldest drop out.
  ASSERT_EQ(recorder.frames().size(), 125u);
  const auto file = dir.Path() / "clips" / "clip.webp";
  // The test does not make the clips folder, so the writer has to create it.
  ASSERT_TRUE(eng::AnimatedImage::WriteWebp(file, recorder.frames(), 25));
  std::optional<eng::AnimatedImageInfo> info = eng::AnimatedImage::ReadWebpInfo(file);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frames, 125);
  // No width was set, so the default limit of 320 halves the 640 x 360 screen.
  EXPECT_EQ(info->width, 320);
  EXPECT_EQ(info->height, 180);
  EXPECT_EQ(info->durationMs, 125 * 40) << "125 frames of 40 ms each";
  // A finished write leaves no partial file beside the clip.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
}

TEST_F(FrameRecorderTest, RefusedClipsLeaveTheOlderFileWholeAndSayWhy) {
  eng::LogCapture log;
  const auto file = dir.Path() / "clip.webp";
  std::deque<eng::ClipFrame> frames(2);
  frames[0] = {2, 2, std::vector<uint8_t>(16, 200)};
  frames[1] = {2, 2, std::vector<uint8_t>(16, 100)};
  ASSERT_TRUE(eng::AnimatedImage::WriteWebp(file, frames, 25));
  const auto size = std::filesystem::file_size(file);
  // 24 bytes is right for 3 x 2 pixels of four bytes, so only the mismatch with the first frame's
  // 2 x 2 can cause the refusal.
  frames[1] = {3, 2, std::vector<uint8_t>(24, 100)};
  EXPECT_FALSE(eng::AnimatedImage::WriteWebp(file, frames, 25));
  EXPECT_FALSE(eng::AnimatedImage::WriteWebp(file, {}, 25));
  EXPECT_EQ(std::filesystem::file_size(file), size);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
  EXPECT_TRUE(log.ContainsPart("the frames differ in size"));
  std::ofstream(dir.Path() / "not.webp") << "RIFF....WEBPVP8 garbage";
  EXPECT_FALSE(eng::AnimatedImage::ReadWebpInfo(dir.Path() / "not.webp"));
}

TEST_F(FrameRecorderTest, TheNullDeviceHasNoFrameToRead) {
  auto none = eng::RenderDevice::Create(eng::RenderBackend::None, 64, 64);
  // Starts with five entries so that an empty result proves ReadFrame cleared them.
  std::vector<uint32_t> pixels(5);
  ASSERT_NE(none, nullptr);
  EXPECT_FALSE(none->ReadFrame(pixels));
  EXPECT_TRUE(pixels.empty());
}

}  // namespace
