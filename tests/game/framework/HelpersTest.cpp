/*
 * Checks the static helpers for seeded random numbers, geometry, lists and text against fixed
 * results. The random generator keeps its seed and position between calls, so its tests seed it
 * before they draw. The geometry, list and text helpers return their results as values, so those
 * checks stand on their own and can run in any order. Exact expectations matter where other data
 * depends on them, such as the sequence for a seed or the form of a server id.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "game/framework/utils/AngleToPointOnSquare.h"
#include "game/framework/utils/MathUtils.h"
#include "game/framework/utils/SeededRandom.h"
#include "game/framework/utils/StringUtils.h"
#include "game/framework/utils/TarnwickExtensions.h"

using eng::Vec2;
using eng::Vec3;
using Tarnwick::Utils::StringUtils;

namespace {

// ---- SeededRandom: the subtractive generator, draw for draw ----

TEST(SeededRandomTest, SeedZeroGivesTheGeneratorsKnownSequence) {
  SeededRandom::Seed(0);
  EXPECT_DOUBLE_EQ(SeededRandom::Sample(), 0.7262432699679598);
  EXPECT_DOUBLE_EQ(SeededRandom::Sample(), 0.8173253595909687);
  EXPECT_DOUBLE_EQ(SeededRandom::Sample(), 0.7680226893946634);
  SeededRandom::Seed(42);
  EXPECT_DOUBLE_EQ(SeededRandom::Sample(), 0.6681064659115423);
  EXPECT_DOUBLE_EQ(SeededRandom::Sample(), 0.1409072983734809);
}

// A whole-number range scales one sample and drops the fraction: 0.726, 0.817 and 0.768 times 10
// give 7, 8 and 7. Reset returns to the start of the current seed's sequence and keeps the seed.
TEST(SeededRandomTest, RangeRepeatsForASeedAndAfterReset) {
  SeededRandom::Seed(0);
  std::vector<int> draws;
  for (int i = 0; i < 5; ++i) draws.push_back(SeededRandom::Range(0, 10));
  EXPECT_EQ(draws, (std::vector<int>{7, 8, 7, 5, 2}));
  SeededRandom::Reset();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SeededRandom::Range(0, 10), draws[static_cast<size_t>(i)]);
  EXPECT_EQ(SeededRandom::Seed(), 0);
}

TEST(SeededRandomTest, SignAndSmallestSeedFoldOntoTheSameSequences) {
  // The seeding's |s| and its subtraction leave the int range for these seeds: wrapping arithmetic.
  for (int32_t s : {1, 12345, 2147483647, -2147483647 - 1}) {
    SeededRandom::Seed(s);
    double a = SeededRandom::Sample(), a2 = SeededRandom::Sample();
    // The smallest int has no positive counterpart in range, so negating it would overflow. It is
    // paired with the largest int instead, whose sequence it shares.
    SeededRandom::Seed(s == INT32_MIN ? INT32_MAX : -s);
    EXPECT_DOUBLE_EQ(SeededRandom::Sample(), a) << s;
    EXPECT_DOUBLE_EQ(SeededRandom::Sample(), a2) << s;
  }
}

TEST(SeededRandomTest, RangesConsumeOneDrawAndKeepTheirBounds) {
  SeededRandom::Seed(7);
  SeededRandom::Sample();
  double second = SeededRandom::Sample();
  SeededRandom::Seed(7);
  // An empty range has only one possible answer but still uses up a draw. Skipping the draw would
  // shift every later number of the sequence, so the next sample has to be the second one.
  EXPECT_EQ(SeededRandom::Range(5, 5), 5);
  EXPECT_DOUBLE_EQ(SeededRandom::Sample(), second);
  for (int i = 0; i < 200; ++i) {
    // Swapped bounds are allowed for floats and cover the same interval. For whole numbers the
    // upper bound is excluded, so -3 to 4 yields at most 3.
    float f = SeededRandom::Range(3.0f, 1.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 3.0f);
    float v = SeededRandom::value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
    int n = SeededRandom::Range(-3, 4);
    EXPECT_GE(n, -3);
    EXPECT_LT(n, 4);
  }
  SeededRandom::Seed(0);
  // The first sample for seed 0 is stretched over a width of 2 and moved up by 1, which gives
  // about 2.45.
  EXPECT_FLOAT_EQ(SeededRandom::Range(1.0f, 3.0f), static_cast<float>(0.7262432699679598 * 2 + 1));
}

// ---- MathUtils ----

TEST(MathUtilsTest, AnglesToTargets) {
  EXPECT_NEAR(MathUtils::GetAngleToTargetInDegrees({0, 0}, {0, -1}, true), 270.0f, 1e-4f);
  EXPECT_NEAR(MathUtils::GetAngleToTargetInDegrees({0, 0}, {0, -1}, false), -90.0f, 1e-4f);
  EXPECT_NEAR(MathUtils::GetAngleToTargetInDegrees({1, 1}, {2, 2}, false), 45.0f, 1e-4f);
  // Staying close to 350 degrees: a target at -10 degrees reads 350.
  EXPECT_NEAR(MathUtils::GetAngleToTargetInDegrees({0, 0}, {std::cos(-0.1745f), std::sin(-0.1745f)}, 350.0f), 350.0f,
              0.01f);
  // Staying close to -170 degrees: a target at 170 degrees reads -190.
  EXPECT_NEAR(MathUtils::GetAngleToTargetInDegrees({0, 0}, {std::cos(2.967f), std::sin(2.967f)}, -170.0f), -190.0f,
              0.01f);
  EXPECT_NEAR(MathUtils::GetAngleFromVelocity({-1, 0}), 180.0f, 1e-4f);
}

TEST(MathUtilsTest, ForcesRatiosAndCurves) {
  Vec2 f = MathUtils::GetForceFromAngle(90, 2);
  // Compared with a tolerance because the cosine of 90 degrees does not come out as exactly 0 in
  // floating point.
  EXPECT_NEAR(f.x, 0, 1e-5f);
  EXPECT_NEAR(f.y, 2, 1e-5f);
  // Places the last argument between the first two: (3 - 2) / (4 - 2) = 0.5. Values outside the
  // span are held at 0 or 1.
  EXPECT_FLOAT_EQ(MathUtils::RatioFromRatio(2, 4, 3), 0.5f);
  EXPECT_FLOAT_EQ(MathUtils::RatioFromRatio(2, 4, 5), 1.0f);
  EXPECT_FLOAT_EQ(MathUtils::RatioFromRatio(2, 4, 1), 0.0f);

  // At the halfway point the four control points weigh 1/8, 3/8, 3/8 and 1/8, so x is 3/8 + 1/8 =
  // 0.5 and y is 3/8 + 3/8 = 0.75.
  Vec3 mid = MathUtils::CalculateBezierPoint(0.5f, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0});
  EXPECT_FLOAT_EQ(mid.x, 0.5f);
  EXPECT_FLOAT_EQ(mid.y, 0.75f);

  std::vector<Vec3> two{{0, 0, 0}, {4, 8, 0}};
  // The second argument counts the segments, so 4 gives 5 points with both ends included. Two
  // control points leave nothing to bend, and the result is an evenly divided straight line.
  auto line = MathUtils::MakeSmoothCurve(two, 4);
  ASSERT_EQ(line.size(), 5u);
  for (size_t i = 0; i < line.size(); ++i) {
    EXPECT_FLOAT_EQ(line[i].x, static_cast<float>(i));
    EXPECT_FLOAT_EQ(line[i].y, 2.0f * static_cast<float>(i));
  }
  std::vector<Vec3> four{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  auto curve = MathUtils::MakeSmoothCurve(four, 2);
  ASSERT_EQ(curve.size(), 3u);
  EXPECT_EQ(curve[1], mid);
  // Zero segments give just the first control point, without dividing by zero to place a second
  // one.
  EXPECT_EQ(MathUtils::MakeSmoothCurve(four, 0), std::vector<Vec3>{four[0]});
}

// Both helpers follow a ray from the centre to the edge. A 4 x 2 rectangle has its corner at about
// 26.6 degrees: at 30 the ray meets the top, at y 1 and x 1 / tan 30 = 1.7321, while at 0 it meets
// the right side at x 2.
TEST(MathUtilsTest, PointOnRectAndOnSquareAgree) {
  struct Case {
    float w, h, angle, x, y;
  } cases[] = {{4, 2, 30, 1.7321f, 1}, {2, 2, 0, 1, 0},   {2, 2, 90, 0, 1},     {4, 2, 0, 2, 0},
               {4, 2, 45, 1, 1},       {4, 2, 180, -2, 0}, {4, 2, 225, -1, -1}, {4, 2, -45, 1, -1},
               {4, 2, 150, -1.7321f, 1}, {4, 2, 300, 0.5774f, -1}};
  for (const Case& c : cases) {
    Vec2 r = MathUtils::GetPointOnRect(c.w, c.h, c.angle);
    EXPECT_NEAR(r.x, c.x, 1e-3f) << c.w << "x" << c.h << " at " << c.angle;
    EXPECT_NEAR(r.y, c.y, 1e-3f) << c.w << "x" << c.h << " at " << c.angle;
    Vec2 s = AngleToPointOnSquare::getPoint(c.w, c.h, c.angle);
    EXPECT_NEAR(s.x, c.x, 1e-3f) << "square " << c.angle;
    EXPECT_NEAR(s.y, c.y, 1e-3f) << "square " << c.angle;
  }
}

TEST(MathUtilsTest, ClosestColliderIsTheEarlierOnTies) {
  eng::Engine engine;
  std::vector<eng::Component*> parts;
  for (Vec2 p : {Vec2{3, 0}, Vec2{1, 0}, Vec2{-1, 0}}) {
    auto* go = engine.CreateObject("c");
    go->transform().SetPosition(p);
    parts.push_back(go->AddComponent<eng::Component>());
  }
  std::span<eng::Component* const> all(parts);
  // The objects at 1 and -1 are equally far from the origin, and the one listed first wins.
  EXPECT_EQ(MathUtils::GetColliderClosestToPoint(all, {0, 0}), parts[1]);
  EXPECT_EQ(MathUtils::GetColliderClosestToPoint(all, {2.9f, 0}), parts[0]);
  EXPECT_EQ(MathUtils::GetColliderClosestToPoint(std::span<eng::Component* const>(), {0, 0}), nullptr);
}

// ---- TarnwickExtensions ----

TEST(TarnwickExtensionsTest, ShufflesAndPicksKeepTheElements) {
  eng::Engine engine;
  EXPECT_TRUE(TarnwickExtensions::Shuffle(std::vector<int>{}).empty());
  std::vector<int> three{1, 2, 3};
  // Asking for more elements than there are gives all of them once. The order is random, so both
  // lists are compared sorted, which would also reveal a duplicate or a loss.
  auto picked = TarnwickExtensions::PickRandom(three, 5);
  std::sort(picked.begin(), picked.end());
  EXPECT_EQ(picked, three);
  EXPECT_EQ(TarnwickExtensions::PickRandom(three, 2).size(), 2u);
  int one = TarnwickExtensions::PickRandom(three);
  EXPECT_TRUE(one >= 1 && one <= 3);
  std::vector<int> many(50);
  for (int i = 0; i < 50; ++i) many[static_cast<size_t>(i)] = i;
  auto shuffled = TarnwickExtensions::Shuffle(many);
  // Fifty elements make it practically impossible for a shuffle to return the original order. The
  // source list has to stay unchanged, since the later comparisons use it.
  EXPECT_NE(shuffled, many);
  std::sort(shuffled.begin(), shuffled.end());
  EXPECT_EQ(shuffled, many);
  EXPECT_EQ(TarnwickExtensions::Clone(many), many);
  EXPECT_EQ(TarnwickExtensions::FadeColor({0.1f, 0.2f, 0.3f, 1}, 0.5f), (eng::Color{0.1f, 0.2f, 0.3f, 0.5f}));
}

// ---- StringUtils ----

TEST(StringUtilsTest, FormattingInTheInvariantCulture) {
  EXPECT_EQ(StringUtils::FormatTimeAsString(75.5), "1m 15s 500ms");
  EXPECT_EQ(StringUtils::FormatTimeAsString(3725.0004), "2m 5s 0ms");  // whole hours dropped
  // Milliseconds are rounded, not cut off: 1.5 ms becomes 2, while the 0.4 ms in the line above
  // becomes 0.
  EXPECT_EQ(StringUtils::FormatTimeAsString(0.0015), "0m 0s 2ms");
  EXPECT_EQ(StringUtils::FormatInt(1234567), "1,234,567");
  EXPECT_EQ(StringUtils::FormatInt(-1000), "-1,000");
  EXPECT_EQ(StringUtils::FormatInt(999), "999");
  EXPECT_EQ(StringUtils::FormatInt(0), "0");
  // The magnitude of the smallest int does not fit into an int, so the digits cannot be taken from
  // a plain negation.
  EXPECT_EQ(StringUtils::FormatInt(INT32_MIN), "-2,147,483,648");
  EXPECT_EQ(StringUtils::FormatAsCoins(1.5f), "1.5");
  EXPECT_EQ(StringUtils::FormatAsCoins(1234567.0f), "1234567");
  // Seven significant digits are kept. A whole part of eight digits no longer fits and switches to
  // exponent form, while 1234567 is still written out.
  EXPECT_EQ(StringUtils::FormatAsCoins(12345678.0f), "1.234568E+07");
  EXPECT_EQ(StringUtils::FormatAsCoins(0.1f), "0.1");
  EXPECT_EQ(StringUtils::FormatAsCoins(-250.0f), "-250");
}

TEST(StringUtilsTest, OrdinalsAndServerIds) {
  // The last two digits decide before the last one does: 112 ends in 12 and takes "th", although
  // 22 takes "nd". Zero and negative numbers have no ordinal and give "0".
  struct {
    int n;
    const char* suffix;
  } ordinals[] = {{112, "th"}, {22, "nd"}, {0, "0"},   {-4, "0"},  {1, "st"},
                  {3, "rd"},   {11, "th"}, {13, "th"}, {101, "st"}, {1000, "th"}};
  for (auto& o : ordinals) EXPECT_EQ(StringUtils::GetOrdinal(o.n), o.suffix) << o.n;

  // Everything before the first letter is dropped, letters become lower case, and other characters
  // turn into underscores. A run of them, like the two accented letters below, leaves a single
  // underscore.
  EXPECT_EQ(StringUtils::GetServerValidatedString("12_Ab c!"), "ab_c_");
  EXPECT_EQ(StringUtils::GetServerValidatedString("__9Zed"), "zed");
  EXPECT_EQ(StringUtils::GetServerValidatedString("a\xc3\xa9\xc3\xa9z"), "a_z");
  EXPECT_TRUE(StringUtils::IsValidServerIdFormat("coins_2"));
  // An id may be 64 characters long but not 65. It has to start with a lower-case letter; digits
  // and underscores are accepted after that.
  EXPECT_TRUE(StringUtils::IsValidServerIdFormat(std::string(64, 'a')));
  for (const char* bad : {"", "2coins", "_coins", "Coins", "co-ins"})
    EXPECT_FALSE(StringUtils::IsValidServerIdFormat(bad)) << bad;
  EXPECT_FALSE(StringUtils::IsValidServerIdFormat(std::string(65, 'a')));
}

TEST(StringUtilsTest, FiltersAndPieces) {
  EXPECT_TRUE(StringUtils::DoesStringContainOneOfManyIgnoreCase("Hello World", "xyz,WORLD"));
  EXPECT_FALSE(StringUtils::DoesStringContainOneOfManyIgnoreCase("Hello", "xyz,abc"));
  EXPECT_TRUE(StringUtils::DoesStringContainOneOfManyIgnoreCase("Hello", "xyz,"));  // an empty piece
  EXPECT_EQ(StringUtils::MakeAlphaNumeric("Ab_C-1 2!"), "abc12");
  EXPECT_EQ(StringUtils::MakeGameCenterSafe("Ab_C-1 2!"), "ab_c12");
  EXPECT_EQ(StringUtils::MakeNumericSafe("v1.2.3b"), "1.2.3");
  EXPECT_EQ(StringUtils::MakeNumericSafe(""), "");
  // The limit applies to the kept text, not to the result, so the suffix comes on top and gives
  // six characters here. Text that already fits gets no suffix.
  EXPECT_EQ(StringUtils::Shorten("abcdef", 3, "..."), "abc...");
  EXPECT_EQ(StringUtils::Shorten("abc", 3, "..."), "abc");
  EXPECT_EQ(StringUtils::Shorten("\xc3\xa9\xc3\xa9\xc3\xa9", 2, "."), "\xc3\xa9\xc3\xa9.");  // never inside a character
  // The digits are joined across whatever stands between them and a minus sign is ignored. With no
  // digits, or a number too large for an int, the result is 0.
  EXPECT_EQ(StringUtils::GetIntFromString("a1b2c3"), 123);
  EXPECT_EQ(StringUtils::GetIntFromString("-42"), 42);
  EXPECT_EQ(StringUtils::GetIntFromString("none"), 0);
  EXPECT_EQ(StringUtils::GetIntFromString("2147483647"), 2147483647);
  EXPECT_EQ(StringUtils::GetIntFromString("2147483648"), 0);
  EXPECT_EQ(StringUtils::GetIntFromString("99999999999999999999999"), 0);
  EXPECT_EQ(StringUtils::GetFileName("Assets/Scripts/Rules.cs"), "Rules.cs");
  EXPECT_EQ(StringUtils::GetFileName("Rules.cs"), "Rules.cs");
  EXPECT_EQ(StringUtils::ReplaceUnderscoreWithDashes("a_b_c"), "a-b-c");
  EXPECT_EQ(StringUtils::UpppercaseFirst("hello"), "Hello");
  EXPECT_EQ(StringUtils::UpppercaseFirst(""), "");
  EXPECT_EQ(StringUtils::ReplaceAll("Level [VALUE] of [VALUE]", "[VALUE]", "12"), "Level 12 of 12");
  EXPECT_EQ(StringUtils::ReplaceAll("[V]", "[V]", "[V][V]"), "[V][V]");  // replacements are not searched again
  // An empty search text matches nothing and returns the input. Treating it as found at every
  // position would never come to an end.
  EXPECT_EQ(StringUtils::ReplaceAll("abc", "", "x"), "abc");
}

}  // namespace
