// The score screen's widgets: the share of players a score beat, read from the distribution table,
// and the rank ladder that scrolls to the title a score earned.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/score/AvarageScoreCalculator.h"
#include "game/modes/score/RankItem.h"
#include "game/modes/score/Ranking.h"

namespace {

TEST(AvarageScoreCalculatorTest, ReadsTheTableOnceAndAnswersTheShareBelowAScore) {
  struct Case {
    const char* name;
    const char* table;
    int target;
    float expected;
  };
  // Scores are stretched by 6: "2 pts" is 12 on the game's scale.
  const char* table = "\"1 pts\",\"0.10\"\n\"2 pts\",\"0.05\"\n\"3 pts\",\"0.20\"\n\"4 pts\",\"0.995\"\n";
  // The shares add up as the table is read: 10, then 10 + 5 = 15. The third share, 0.20, is at
  // least 0.15, so it joins the second bucket and makes it 35. The 0.995 of the fourth line shows
  // in no answer, as even 5000 gets 35. Tables with just the first two lines therefore answer 15
  // for the same score of 12.
  const Case cases[] = {
      {"a score of 0 beat nobody", table, 0, 0},
      {"a negative score beat nobody", table, -5, 0},
      {"within the first bucket", table, 3, 10},
      {"the first bucket's last key", table, 7, 10},
      {"the second bucket, which took in the third (a share at least its running sum)", table, 12, 35},
      {"a merged bucket adds no keys: the best kept bucket answers", table, 18, 35},
      {"above the best bucket: the last share", table, 5000, 35},
      {"CRLF lines and no trailing newline", "1 pts,0.10\r\n2 pts,0.05", 12, 15},
      {"blank lines are skipped", "\n1 pts,0.10\n\n\n2 pts,0.05\n\n", 12, 15},
      {"an empty table", "", 40, 0},
  };
  for (const Case& c : cases) {
    // A new calculator for each case, because one that has parsed its table keeps the result.
    AvarageScoreCalculator calculator;
    calculator.scoreDistributionText = c.table;
    EXPECT_FLOAT_EQ(calculator.GetPercentage(c.target), c.expected) << c.name;
  }
}

TEST(AvarageScoreCalculatorTest, ALineThatIsNoBucketIsNamedAndSkipped) {
  eng::LogCapture log;
  AvarageScoreCalculator calculator;
  calculator.name = "distribution";
  // The second line has no numbers and the third has no share. The good lines around them still
  // count, giving 10 + 5 = 15.
  calculator.scoreDistributionText = "1 pts,0.10\nscore,share\n2 pts\n2 pts,0.05\n";
  EXPECT_FLOAT_EQ(calculator.GetPercentage(12), 15);
  ASSERT_EQ(calculator.ParsedItems().size(), 2u);
  // The last good line, 2 pts, stretched by 6.
  EXPECT_EQ(calculator.MaxScore(), 12);
  int errors = 0;
  for (const auto& line : log.lines())
    if (line.level == eng::LogLevel::Error) {
      ++errors;
      // The error must carry the asset's name, so that a bad table can be found from the log
      // alone.
      EXPECT_NE(line.text.find("distribution"), std::string::npos) << line.text;
    }
  EXPECT_EQ(errors, 2) << "line 2 and line 3";
  // The first GetPercentage call did the parsing, so a text assigned afterwards has no effect on
  // this object.
  calculator.scoreDistributionText = "9 pts,0.5\n";
  EXPECT_FLOAT_EQ(calculator.GetPercentage(12), 15) << "parsed once";
}

// A ladder of the thirteen built-in titles: rows 100 apart under a container, a frame, two colours.
struct RankingTest : ::testing::Test {
  RankingTest() {
    eng::GameObject* screen = engine.CreateObject("Ranking");
    // The screen stays inactive until its references are set; the ladder is built from the single
    // row, which serves as the pattern for all thirteen titles.
    screen->SetActive(false);
    eng::GameObject* container = engine.CreateObject("Container");
    eng::GameObject* row = engine.CreateObject("Row");
    row->transform().SetParent(&container->transform());
    auto* item = row->AddComponent<RankItem>();
    item->text.Reset(row->AddComponent<eng::Text>());
    frame = engine.CreateObject("Frame")->AddComponent<eng::Image>();
    ranking = screen->AddComponent<Ranking>();
    ranking->_rankItem.Reset(item);
    ranking->_container.Reset(container);
    ranking->_frame.Reset(frame);
    ranking->_colorGradient = {eng::Color(1, 0, 0), eng::Color(0, 0, 1)};
    screen->SetActive(true);
    engine.Frame();
  }
  // The container moves up to bring lower rows to the origin, so y grows by 100 for each title
  // climbed.
  float ContainerY() const { return ranking->_container->transform().localPosition().y; }
  std::string LastTitle() const { return ranking->LastItem()->text->text(); }

  eng::Engine engine;
  Ranking* ranking = nullptr;
  eng::Image* frame = nullptr;
};

TEST_F(RankingTest, TheLadderPlacesWholeTitlesAndCountsOnPastTheLast) {
  ASSERT_EQ(ranking->NumberOfItems(), 13);
  EXPECT_EQ(LastTitle(), "Brumlo!");
  // Thirteen rows 100 apart have twelve gaps, which puts the last one at -1200.
  EXPECT_FLOAT_EQ(ranking->_minY, -1200);
  EXPECT_FLOAT_EQ(ContainerY(), 0);
  EXPECT_EQ(frame->color(), eng::Color(1, 0, 0));
  // One step of the ladder as a ratio: twelve steps lead from the first title to the last.
  const float a = 1.0f / 12;
  ranking->PlaceLadder(3 * a);
  EXPECT_NEAR(ContainerY(), 300, 1e-3f) << "the fourth title at the origin";
  // Halfway into a step the ease has already covered sqrt(1 - 0.5 x 0.5), about 0.87 of it, so y
  // is near 386.6 and not 350.
  ranking->PlaceLadder(3.5f * a);
  EXPECT_NEAR(ContainerY(), 300 + 100 * std::sqrt(1 - 0.25f), 1e-2f) << "a circular ease inside a step";
  ranking->PlaceLadder(1);
  EXPECT_NEAR(ContainerY(), 1200, 1e-3f);
  EXPECT_EQ(frame->color(), eng::Color(0, 0, 1));
  EXPECT_EQ(LastTitle(), "Brumlo!");
  // Two whole steps past the end give X2; the half step is not counted.
  ranking->PlaceLadder(1 + 2.5f * a);
  EXPECT_NEAR(ContainerY(), 1200, 1e-3f) << "the ladder stops at its last title";
  EXPECT_EQ(LastTitle(), "Brumlo! X2");
}

TEST_F(RankingTest, TheMoveStaysWithinAFewSecondsForAnyScore) {
  struct Case {
    float score;
    float moveTime;
  };
  // Each title is worth 1/12 of the ratio, the ratio being score x 0.0125; a whole ladder takes 4 s.
  for (const Case& c : {Case{0, 0}, Case{26, 1}, Case{80, 4}, Case{500, 4}, Case{1e9f, 4}}) {
    const float ratio = c.score * Ranking::SCORE_TO_RATIO;
    // Only whole titles count: 26 gives 0.325, or 3.9 steps, so 3 steps and 1 s. The small addend
    // keeps a product that rounding left just under a whole number, such as 12 for a score of 80,
    // from losing a title.
    const float target = std::floor(ratio * 12 + 1e-4f) / 12;
    EXPECT_NEAR(Ranking::MoveTime(target), c.moveTime, 1e-4f) << c.score;
  }
  // A score of 500 reaches the end of its move 1 s + 4 s later and is done 3 s after that.
  int done = 0;
  ranking->Done.Add([&] { ++done; });
  ranking->SetRatio(500 * Ranking::SCORE_TO_RATIO);
  engine.RunSeconds(5.1f);
  EXPECT_NEAR(ContainerY(), 1200, 1e-2f);
  // 500 x 0.0125 = 6.25, which is 75 steps; 12 of them climb the ladder and the other 63 are
  // counted in the title.
  EXPECT_EQ(LastTitle(), "Brumlo! X63");
  EXPECT_EQ(done, 0);
  engine.RunSeconds(3.0f);
  EXPECT_EQ(done, 1);
  ranking->SetRatio(-3);
  // Done arrives within 3.1 s, sooner than the 1 s wait and the 3 s at the end would take
  // together, so a ladder with nothing to climb does not go through the full sequence.
  engine.RunSeconds(3.1f);
  EXPECT_EQ(done, 2) << "a negative ratio stays at the first title";
}

}  // namespace
