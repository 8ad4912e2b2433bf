/*
 * Checks the values a curve gives between, on and outside its keys, and that keys added out of
 * order end up sorted by time.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/AnimationCurve.h"

using eng::AnimationCurve;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndClampsOutside) {
  struct Case {
    const char* what;
    AnimationCurve curve;
    float t, expected;
  };
  AnimationCurve three;
  // A key is time, value, slope coming in and slope going out.
  three.keys = {{0, 0, 0, 0}, {1, 10, 0, 0}, {2, 4, 0, 0}};
  AnimationCurve sloped;
  sloped.keys = {{0, 0, 0, 2}, {1, 0, 2, 0}};  // leaves rising, arrives rising: h10 + h11 at the middle
  AnimationCurve step;
  step.keys = {{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 5, 0, 0}};
  // Ease in-out at 0.1 is 3 * 0.01 - 2 * 0.001 = 0.028. With flat tangents, halfway from 10 to 4
  // is 7. In the middle of the sloped curve h10 is 0.125 and h11 is -0.125, so equal slopes cancel
  // to 0.
  const Case cases[] = {
      {"no keys", AnimationCurve{}, 0.5f, 0},
      {"linear, middle", AnimationCurve::Linear(0, 2, 4, 10), 1, 4},
      {"linear, before the first key", AnimationCurve::Linear(1, 2, 3, 10), -5, 2},
      {"linear, after the last key", AnimationCurve::Linear(1, 2, 3, 10), 99, 10},
      {"ease in-out, middle", AnimationCurve::EaseInOut(0, 0, 2, 1), 1, 0.5f},
      {"ease in-out, slow start", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.1f, 0.028f},
      {"three keys, second segment", three, 1.5f, 7},
      {"three keys, on a key", three, 1, 10},
      {"tangents", sloped, 0.5f, 0},
      // h10(0.25) = 0.140625, h11(0.25) = -0.046875, both slopes 2.
      {"tangents, first quarter", sloped, 0.25f, 2 * 0.140625f + 2 * -0.046875f},
      {"infinite tangent: a step", step, 0.99f, 1},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-3f) << c.what;
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
  AnimationCurve c;
  c.AddKey(2, 20);
  // Earlier than the key already there, so appending alone would leave the list out of order.
  c.AddKey(0, 0);
  c.AddKey(1, 5);
  ASSERT_EQ(c.keys.size(), 3u);
  EXPECT_EQ(c.keys[1].time, 1);
  EXPECT_FLOAT_EQ(c.Evaluate(1), 5);
  EXPECT_FLOAT_EQ(c.endTime(), 2);
}
