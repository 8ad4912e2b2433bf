/*
 * Checks the leaderboard parts that need no service: the local best, the list of rows, the score
 * texts and the choice of a board for the platform. Scores pass through the board's scoreType,
 * which decides what counts as better, and end up in eng::Prefs under a key made from the board's
 * id. Boards in one test share that store and the player profiles, so ids must differ where values
 * are to stay apart.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/online/LocalPrefsLeaderboard.h"
#include "game/online/NativeLeaderboard.h"
#include "game/online/ScoreFormatter.h"
#include "support/TempDir.h"

namespace {

using namespace Tarnwick::HighscoreV2;
using TYPE = AbstractLeaderboard::TYPE;
// The largest float. A lower-is-better board returns it when it has no score, so that every real
// score compares as better.
constexpr float NO_SCORE = 3.4028235e38f;

class LeaderboardTest : public ::testing::Test {
 protected:
  // dir is already built when this body runs, and the destructor body closes the store before dir
  // is destroyed, so the store is open only while its directory exists.
  LeaderboardTest() { eng::Prefs::Open(dir.Path()); }
  ~LeaderboardTest() override { eng::Prefs::Close(); }

  std::unique_ptr<LocalPrefsLeaderboard> Board(TYPE type, const std::string& id = "best") {
    auto board = std::make_unique<LocalPrefsLeaderboard>();
    board->id = id;
    board->scoreType = type;
    return board;
  }

  eng::Engine engine;
  test::TempDir dir{"brumlo-leaderboard"};
};

TEST_F(LeaderboardTest, TheLocalBestKeepsTheBetterScoreAndReadsEmptyAsNoScore) {
  struct Case {
    const char* name;
    TYPE type;
    std::vector<float> written;
    float expected;
    bool hasScore;
  };
  // On a lower-is-better board a 0 would beat everything, so {300, 0} must stay at 300. NaN is
  // refused on its own account, leaving the 200.
  const Case cases[] = {
      {"fresh higher board", TYPE::HIGHER_IS_BETTER, {}, 0, false},
      {"fresh lower board", TYPE::LOWER_IS_BETTER, {}, NO_SCORE, false},
      {"higher keeps 500", TYPE::HIGHER_IS_BETTER, {500, 300}, 500, true},
      {"lower keeps 300", TYPE::LOWER_IS_BETTER, {500, 300}, 300, true},
      {"lower: 0 never wipes the best", TYPE::LOWER_IS_BETTER, {300, 0}, 300, true},
      {"NaN is never stored", TYPE::HIGHER_IS_BETTER, {200, std::nanf("")}, 200, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each case its own key, case0, case1 and so on. With a shared key the best of one case
    // would be read by the next.
    auto board = Board(c.type, "case" + std::to_string(n++));
    for (float score : c.written) board->SetUserScore(score);
    EXPECT_EQ(board->GetUserScore(), c.expected);
    EXPECT_EQ(board->HasUserScore(), c.hasScore);
  }
  auto lower = Board(TYPE::LOWER_IS_BETTER, "stored_zero");
  eng::Prefs::SetFloat("highscore_stored_zero", 0);
  EXPECT_EQ(lower->GetLocally(), NO_SCORE);
  // Were the stored 0 taken as a best, 4000 would be worse and the call would return false.
  EXPECT_TRUE(lower->SaveLocally(4000));  // a stored 0 is no score: the first real one is kept
  EXPECT_EQ(eng::Prefs::GetFloat("highscore_stored_zero"), 4000);
}

TEST_F(LeaderboardTest, RowsAreFoundOrAddedOnceAndProfilesAreSharedBetweenBoards) {
  auto a = Board(TYPE::HIGHER_IS_BETTER, "a");
  auto b = Board(TYPE::HIGHER_IS_BETTER, "b");
  // An empty player id gives no row even when creating is asked for. The second argument allows
  // creating; the third puts a new row at the end when true and at the front when false.
  EXPECT_EQ(a->GetEntry("", true, true), nullptr);
  EXPECT_EQ(a->GetEntry("p1", false, true), nullptr);
  auto p1 = a->GetEntry("p1", true, true);
  auto p2 = a->GetEntry("p2", true, false);
  // A new row has no rank yet, which is shown as -1 because 0 is already the first place.
  EXPECT_EQ(p2->position, -1);
  EXPECT_EQ(a->GetEntries().front(), p2);
  EXPECT_EQ(a->GetEntry("p1", true, false), p1);  // not moved
  EXPECT_EQ(a->GetNumberOfEntries(), 2);

  // The profile is found by player id across boards, so a name set through board b shows up in the
  // row of board a.
  b->GetEntry("p1", true, true)->profile->SetUsername("Mighty Panda");
  EXPECT_EQ(p1->profile->GetUsername(), "Mighty Panda");
  // The first image path stays: the second call changes nothing, though it still returns the
  // profile for chaining.
  p1->profile->SetImagePath("https://example.org/a.png").SetImagePath("https://example.org/b.png");
  EXPECT_EQ(p1->profile->GetImagePath(), "https://example.org/a.png");
}

TEST_F(LeaderboardTest, ScoresSortWorstToBestAndTheNextScoreToBeatFollows) {
  for (TYPE type : {TYPE::HIGHER_IS_BETTER, TYPE::LOWER_IS_BETTER}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto board = Board(type);
    board->MergeInAScore("a", 30);
    board->MergeInAScore("b", 10);
    board->MergeInAScore("c", 20);
    // A score without a player id is dropped, so 99 does not appear in the order below.
    board->MergeInAScore("", 99);
    std::vector<float> order;
    for (const auto& e : board->GetEntries()) order.push_back(e->score);
    const bool higher = type == TYPE::HIGHER_IS_BETTER;
    EXPECT_EQ(order, (higher ? std::vector<float>{10, 20, 30} : std::vector<float>{30, 20, 10}));
    // From 15, the next better score is 20 when higher wins and 10 when lower wins. Starting at
    // the best score itself, 30 or 10, there is nothing left to beat and the result is null.
    EXPECT_EQ(board->GetNextScoreToBeat(15)->score, higher ? 20 : 10);
    EXPECT_EQ(board->GetNextScoreToBeat(higher ? 30.f : 10.f), nullptr);
    EXPECT_NE(board->GetRandomEntry(), nullptr);
    board->FlushEntries();
    EXPECT_EQ(board->GetRandomEntry(), nullptr);
  }
}

TEST_F(LeaderboardTest, FormattersWriteScoresInTheGameCulture) {
  ScoreFormatter general;
  ScoreFormatterCoins coins;
  ScoreFormatterExperience xp;
  ScoreFormatterPercent percent;
  ScoreFormatterTime time;
  struct Case {
    const ScoreFormatter* formatter;
    float score;
    const char* text;
  };
  // The percent formatter takes hundredths of a percent, so 1234 is 12.34%, and the time formatter
  // takes thousandths of a second, so 1234 is 1.23s. A negative time is shown as zero, coins lose
  // their fraction, and NaN is written as text.
  const Case cases[] = {
      {&general, 1234.5f, "1234.5"}, {&coins, 1234567, "1,234,567"}, {&coins, 2.5f, "2"},
      {&xp, 1000, "1,000"},          {&percent, 1234, "12.34%"},     {&time, 1234, "1.23s"},
      {&time, -4, "0.00s"},          {&coins, std::nanf(""), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.formatter->GetWellFormatted(c.score), c.text) << c.score;

  auto board = Board(TYPE::HIGHER_IS_BETTER);
  // The board only points at the formatter, and coins is declared before the board so that it
  // outlives it.
  board->formatter = &coins;
  board->SetUserScore(98765);
  EXPECT_EQ(board->GetWellFormattedUserScore(), "98,765");
  // A row that was just added has the score 0, and it is written with the formatter of its board.
  EXPECT_EQ(board->GetEntry("p", true, true)->GetWellFormattedScore(), "0");
}

// Counts its Init calls.
class CountingBoard : public LocalPrefsLeaderboard {
  ENG_TYPE(CountingBoard, LocalPrefsLeaderboard)
  void Init() override { ++inits; }
  int inits = 0;
};

TEST_F(LeaderboardTest, ThePlatformChoiceTakesAndroidElseDefaultAndInitialisesOnce) {
  CountingBoard fallback, android, editor;
  NativeLeaderboard native;
  // Default stands before Android in the list, so the choice must go by the target system and not
  // by the first usable entry.
  native._pairs = {{NativeLeaderboard::TargetSystems::Editor, &editor},
                   {NativeLeaderboard::TargetSystems::Default, &fallback},
                   {NativeLeaderboard::TargetSystems::Android, &android}};
  EXPECT_EQ(native.Native(), &android);
  EXPECT_EQ(native.Native(), &android);
  // Two calls of Native() initialise the chosen board once; the boards passed over are not
  // initialised at all.
  EXPECT_EQ(android.inits, 1);
  EXPECT_EQ(fallback.inits + editor.inits, 0);

  NativeLeaderboard onlyDefault;
  // The iOS entry comes first but does not fit the platform, so the choice falls back to Default.
  onlyDefault._pairs = {{NativeLeaderboard::TargetSystems::iOS, &editor},
                        {NativeLeaderboard::TargetSystems::Default, &fallback}};
  EXPECT_EQ(onlyDefault.Native(), &fallback);

  // The capture has to exist before Native() is called to catch its message, which names the board
  // by its path.
  eng::LogCapture log;
  NativeLeaderboard none;
  none.path = "data/boards/none.json";
  none._pairs = {{NativeLeaderboard::TargetSystems::Editor, &editor}};
  EXPECT_EQ(none.Native(), nullptr);
  EXPECT_TRUE(log.ContainsPart("NativeLeaderboard data/boards/none.json: no leaderboard for this platform"));
}

}  // namespace
