/*
 * Maps progress from 0 to 1 onto an eased value. EaseValue settles the end points, then picks a
 * curve; most families define only their "in" form, from which Out and InOut derive the others by
 * mirroring. Back and elastic have their own in-out formulas, and bounce starts from its "out"
 * form. Results can leave the 0 to 1 range for back and elastic.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace eng {

namespace {
// Sets the depth of the pull-back: the in curve falls to about -0.1 near t = 0.42 before it rises.
constexpr float BACK = 1.70158f;

// Four parabolas that meet at height 1, with low points at 0, 0.75, 0.9375 and 0.984375. For t =
// 0.5 the second applies: t becomes about -0.0455 and the result is 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// In, out and in-out forms from one "in" curve (back and elastic have in-out curves of their own).
template <class F>
float Out(F in, float t) {
  // Turns the curve by half a circle: quad at t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
  return 1 - in(1 - t);
}
template <class F>
float InOut(F in, float t) {
  // Each half runs the curve at double speed and half height. Quad at t = 0.75 gives 1 - 0.25 / 2
  // = 0.875. The halves meet at 0.5 because in(1) is 1.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
}  // namespace

float EaseValue(Ease ease, float t) {
  // Written as a negation so that NaN also gives 0. The exact ends matter because some formulas
  // only come close to them.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  auto sine = [](float x) { return 1 - std::cos(x * PI / 2); };
  auto quad = [](float x) { return x * x; };
  auto cubic = [](float x) { return x * x * x; };
  auto quart = [](float x) { return x * x * x * x; };
  auto quint = [](float x) { return x * x * x * x * x; };
  // The power alone would give about 0.001 at x = 0, so zero is set explicitly.
  auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
  auto circ = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
  auto back = [](float x) { return (BACK + 1) * x * x * x - BACK * x * x; };
  auto elastic = [](float x) {
    if (x <= 0) return 0.0f;
    if (x >= 1) return 1.0f;
    // Near x = 1 the sine reaches -1 and the power 1, so the wave arrives at 1 without a jump.
    return -std::pow(2.0f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * (2 * PI / 3));
  };
  auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return sine(t);
    case Ease::OutSine:
      return Out(sine, t);
    case Ease::InOutSine:
      return InOut(sine, t);
    case Ease::InQuad:
      return quad(t);
    case Ease::OutQuad:
      return Out(quad, t);
    case Ease::InOutQuad:
      return InOut(quad, t);
    case Ease::InCubic:
      return cubic(t);
    case Ease::OutCubic:
      return Out(cubic, t);
    case Ease::InOutCubic:
      return InOut(cubic, t);
    case Ease::InQuart:
      return quart(t);
    case Ease::OutQuart:
      return Out(quart, t);
    case Ease::InOutQuart:
      return InOut(quart, t);
    case Ease::InQuint:
      return quint(t);
    case Ease::OutQuint:
      return Out(quint, t);
    case Ease::InOutQuint:
      return InOut(quint, t);
    case Ease::InExpo:
      return expo(t);
    case Ease::OutExpo:
      return Out(expo, t);
    case Ease::InOutExpo:
      return InOut(expo, t);
    case Ease::InCirc:
      return circ(t);
    case Ease::OutCirc:
      return Out(circ, t);
    case Ease::InOutCirc:
      return InOut(circ, t);
    case Ease::InBack:
      return back(t);
    case Ease::OutBack:
      return Out(back, t);
    case Ease::InOutBack: {
      // The overshoot of each half is scaled by 1.525 so the curve pulls back as far as the in ease.
      constexpr float s = BACK * 1.525f;
      const float u = 2 * t;
      // At t = 0.5, u is 1 and both expressions give 0.5, so the halves join.
      return t < 0.5f ? u * u * ((s + 1) * u - s) / 2 : ((u - 2) * (u - 2) * ((s + 1) * (u - 2) + s) + 2) / 2;
    }
    case Ease::InElastic:
      return elastic(t);
    case Ease::OutElastic:
      return Out(elastic, t);
    case Ease::InOutElastic: {
      // One continuous wave with a period of 0.45 across both halves.
      constexpr float w = 2 * PI / 4.5f;
      const float wave = std::sin((20 * t - 11.125f) * w);
      // At t = 0.5 the wave is sin(-PI / 2) = -1, and both branches give 0.5.
      return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * wave / 2 : std::pow(2.0f, -20 * t + 10) * wave / 2 + 1;
    }
    case Ease::InBounce:
      return bounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(bounce, t);
  }
  // A value that matches no case is treated as linear.
  return t;
}

}  // namespace eng
