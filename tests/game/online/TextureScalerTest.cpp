#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/online/web/TextureScaler.h"

// Runs its action once, from its per-frame hook: jobs start inside a frame, as in the game.
class FrameStarter : public eng::Component {
  ENG_TYPE(FrameStarter, eng::Component)
 public:
  std::function<void()> action;
  void OnUpdate() override {
    if (auto a = std::exchange(action, nullptr)) a();
  }
};

namespace {

struct TextureScalerTest : ::testing::Test {
  eng::Engine engine;
  eng::LogCapture log;
  std::vector<std::string> events;
  // The scaler exists and has started, as it has after its first use in a game.
  TextureScalerTest() {
    TextureScaler::GetInstance();
    engine.Frame();
  }

  std::shared_ptr<TextureScalerItem> Job(const std::string& name, int w, int h, int newW, int newH,
                                         int rate = -1, bool readable = true) {
    auto item = std::make_shared<TextureScalerItem>(std::make_shared<PixelTexture>(name, w, h, readable),
                                                    newW, newH, rate);
    item->onDoneScaling.Add([this, name](TextureScalerItem*) { events.push_back("done:" + name); });
    item->onCantScale.Add([this, name](TextureScalerItem*) { events.push_back("cant:" + name); });
    return item;
  }
  // Queues the jobs in one frame (which counts as the first frame of the first job).
  void InFrame(std::function<void()> action) {
    engine.CreateObject("starter")->AddComponent<FrameStarter>()->action = std::move(action);
    engine.Frame();
  }
  // Frames run until the job is done, counting the frame of the call as the first.
  int FramesUntilDone(const TextureScalerItem& item, int limit = 200) {
    int frames = 1;
    while (!item.textureScaled && frames < limit) {
      engine.Frame();
      ++frames;
    }
    return frames;
  }
};

TEST_F(TextureScalerTest, JobsTakeOneFramePerRateOfPixelsAfterTheFirstPixel) {
  struct Case {
    int w, h, newW, newH, rate, frames;
  };
  const Case cases[] = {
      {300, 150, 100, 50, -1, 26},   // 5,000 pixels at 200 a frame
      {300, 150, 100, 50, 1000, 6},  // its own rate
      {10, 10, 1, 1, -1, 2},         // a single pixel still waits one frame
  };
  for (const auto& c : cases) {
    auto item = Job("avatar", c.w, c.h, c.newW, c.newH, c.rate);
    InFrame([item] { TextureScaler::Billinear(item); });
    EXPECT_EQ(FramesUntilDone(*item), c.frames) << c.newW << "x" << c.newH << " rate " << c.rate;
    ASSERT_TRUE(item->textureScaled);
    EXPECT_EQ(item->textureScaled->Width(), c.newW);
    EXPECT_EQ(item->textureScaled->Height(), c.newH);
  }
}

TEST_F(TextureScalerTest, QueuedJobsRunOneAtATimeAndTheNextStartsWhenTheFirstEnds) {
  auto first = Job("a", 20, 20, 20, 20);  // 400 pixels: done on the 3rd frame
  auto second = Job("b", 20, 20, 20, 20);
  InFrame([&] {
    TextureScaler::Billinear(first);
    TextureScaler::Billinear(second);
    EXPECT_EQ(TextureScaler::GetInstance()->Queued(), 1u);
  });
  engine.RunFrames(2);
  EXPECT_EQ(events, std::vector<std::string>{"done:a"});
  EXPECT_EQ(TextureScaler::GetInstance()->Queued(), 0u);  // taken in the same frame
  EXPECT_TRUE(TextureScaler::GetInstance()->IsBusy());
  engine.RunFrames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"done:a", "done:b"}));
  EXPECT_FALSE(TextureScaler::GetInstance()->IsBusy());
}

TEST_F(TextureScalerTest, InvalidJobsAreDroppedAndUnreadableSourcesRefusedAtOnce) {
  TextureScaler::Billinear(Job("zero", 10, 10, 0, 10));
  TextureScaler::Billinear(std::make_shared<TextureScalerItem>(nullptr, 10, 10));
  TextureScaler::Billinear(Job("locked", 10, 10, 5, 5, -1, false));
  EXPECT_EQ(events, std::vector<std::string>{"cant:locked"});
  EXPECT_EQ(TextureScaler::GetInstance()->Queued(), 0u);
  EXPECT_FALSE(TextureScaler::GetInstance()->IsBusy());
}

TEST_F(TextureScalerTest, SamplesAtTheLowerLeftCornerOfEachTargetPixel) {
  auto source = std::make_shared<PixelTexture>("ramp", 4, 1);
  for (int x = 0; x < 4; ++x) source->SetPixel(x, 0, eng::Color(static_cast<float>(x) / 3.0f, 0, 0, 1));
  auto item = std::make_shared<TextureScalerItem>(source, 2, 1);
  InFrame([item] { TextureScaler::Billinear(item); });
  FramesUntilDone(*item);
  ASSERT_TRUE(item->textureScaled);
  EXPECT_FLOAT_EQ(item->textureScaled->GetPixel(0, 0).r, 0.0f);  // u 0: clamped to the first pixel
  EXPECT_FLOAT_EQ(item->textureScaled->GetPixel(1, 0).r, 0.5f);  // u 0.5: between the middle two
  // Reading an unreadable texture names it.
  PixelTexture locked("avatar", 2, 2, false);
  EXPECT_EQ(locked.GetPixel(0, 0), eng::Color(0, 0, 0, 0));
  EXPECT_TRUE(log.Contains("Texture 'avatar' is not readable"));
}

}  // namespace
