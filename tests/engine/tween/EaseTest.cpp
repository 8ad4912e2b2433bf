/*
 * Checks EaseValue directly, with no engine or tween running. One test walks the whole enum by
 * index for what must hold at and beyond the ends of each curve; the others compare single points
 * with known values. The registered enum names label failures and pick out the in-out eases.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

using eng::Ease;
using eng::EaseValue;

TEST(Ease, EveryEaseHitsZeroAndOneAtItsEnds) {
  const eng::EnumInfo* names = eng::EnumNames<Ease>::Get();
  // The loop casts every index to an Ease and looks up its name, so a table of another size stops
  // the test here.
  ASSERT_EQ(names->values.size(), static_cast<size_t>(eng::EASE_COUNT));
  for (int i = 0; i < eng::EASE_COUNT; ++i) {
    Ease e = static_cast<Ease>(i);
    const char* name = names->NameOf(i);
    EXPECT_EQ(EaseValue(e, 0), 0.0f) << name;
    EXPECT_EQ(EaseValue(e, 1), 1.0f) << name;
    EXPECT_EQ(EaseValue(e, -3), 0.0f) << name << " clamps below";
    EXPECT_EQ(EaseValue(e, 7), 1.0f) << name << " clamps above";
    // Continuous at the ends: no jump right after the start or right before the end.
    EXPECT_NEAR(EaseValue(e, 1e-6f), 0.0f, 0.01f) << name;
    // As a float, 1 - 1e-6f is still below 1, so this samples the curve and not the clamp. InCirc
    // is still about 0.0014 short here.
    EXPECT_NEAR(EaseValue(e, 1 - 1e-6f), 1.0f, 0.01f) << name;
  }
}

TEST(Ease, ShapesInOutAndOvershoot) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // For example, InExpo at 0.5 is 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125, and InCirc at 0.6 is 1 -
  // sqrt(1 - 0.36) = 0.2.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InQuint, 0.5f, 0.03125f},    {Ease::InSine, 0.5f, 0.29289f},
      {Ease::InExpo, 0.5f, 0.03125f},     {Ease::InCirc, 0.6f, 0.2f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f)
        << eng::EnumNames<Ease>::Get()->NameOf(int(c.ease));
  // In-out eases pass the middle at one half.
  for (int i = 0; i < eng::EASE_COUNT; ++i) {
    std::string name = eng::EnumNames<Ease>::Get()->NameOf(i);
    if (name.rfind("InOut", 0) == 0) {
      EXPECT_NEAR(EaseValue(static_cast<Ease>(i), 0.5f), 0.5f, 1e-5f) << name;
    }
  }
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f) << "back pulls back first";
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f) << "and overshoots on the way out";
  EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
}

// In-out back and in-out elastic have curves of their own, not the in ease mirrored: back scales its
// overshoot by 1.525, elastic waves with a period of 0.45.
TEST(Ease, InOutBackAndElasticFollowTheStandardCurves) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Both curves are symmetric, f(1 - t) = 1 - f(t): InOutBack gives -0.0788335 at 0.3 and
  // 1.0788335 at 0.7.
  const Case cases[] = {
      {Ease::InOutBack, 0.1f, -0.0375186f},     {Ease::InOutBack, 0.2f, -0.0925557f},
      {Ease::InOutBack, 0.3f, -0.0788335f},     {Ease::InOutBack, 0.7f, 1.0788335f},
      {Ease::InOutBack, 0.9f, 1.0375186f},      {Ease::InOutElastic, 0.1f, 0.000339157f},
      {Ease::InOutElastic, 0.2f, -0.00390625f}, {Ease::InOutElastic, 0.3f, 0.0239389f},
      {Ease::InOutElastic, 0.7f, 0.9760611f},   {Ease::InOutElastic, 0.9f, 0.9996608f},
  };
  // The tolerance must stay far below the smallest expected value, 0.000339.
  for (const auto& c : cases)
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 2e-5f)
        << eng::EnumNames<Ease>::Get()->NameOf(int(c.ease)) << " at " << c.t;
}
