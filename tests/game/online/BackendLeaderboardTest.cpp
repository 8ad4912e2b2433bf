/*
 * Checks how a backend leaderboard loads, merges and saves scores, from Native() or Refresh()
 * through the chain of requests to the rows, score and events a caller sees. Events are subscribed
 * before Native() is called, because a board of a signed-in player starts loading inside that
 * call. Tests on the local service advance engine frames until the answers arrive. Tests on the
 * scripted backend answer each pending request by hand, so they can fail, repeat or delay a single
 * step. Both reach the boards through the one client set in sdk::Services.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "engine/assets/ContentDatabase.h"
#include "game/online/BackendLeaderboardCloudScript.h"
#include "game/online/HighscoreRefreshOnEnable.h"
#include "game/online/HighscoreRefresher.h"
#include "game/online/NativeLeaderboard.h"
#include "game/online/OnlineTestSupport.h"
#include "support/ScriptedBackend.h"

namespace {

using nlohmann::json;
using onlinetest::OnlineTest;
using Tarnwick::HighscoreV2::AbstractLeaderboard;
using Tarnwick::HighscoreV2::NativeLeaderboard;

class BackendLeaderboardTest : public OnlineTest {
 protected:
  // A board reading and writing `stat`, chosen through a Default pair; its events counted.
  struct Board {
    // native points at board without owning it. Being declared later, it is destroyed first, so
    // its pointer does not outlive the board.
    std::unique_ptr<BackendLeaderboardCloudScript> board = std::make_unique<BackendLeaderboardCloudScript>();
    std::unique_ptr<NativeLeaderboard> native = std::make_unique<NativeLeaderboard>();
    int refreshed = 0;
    int reloaded = 0;
    int newHighscores = 0;
  };
  std::unique_ptr<Board> MakeBoard(const std::string& stat, bool saveLocally) {
    auto b = std::make_unique<Board>();
    b->board->id = stat;
    // Both ids get the same name, so a test can look up the local value under highscore_<stat> and
    // the service's statistic under <stat>.
    b->board->_id = stat;
    b->board->saveLocally = saveLocally;
    b->native->_pairs = {{NativeLeaderboard::TargetSystems::Default, b->board.get()}};
    // The handlers keep the address of the heap object, which does not change when the unique_ptr
    // is returned. They sit in a board that this object owns, so the counters live as long as the
    // handlers.
    Board* raw = b.get();
    b->board->LeaderboardRefresh.Add([raw] { ++raw->refreshed; });
    b->board->LeaderboardReloaded.Add([raw] { ++raw->reloaded; });
    b->board->NewHighscore.Add([raw] { ++raw->newHighscores; });
    return b;
  }
  // Gives the positions in list order without sorting, so a comparison checks the order of the
  // rows as well as which rows are there.
  static std::vector<int> Positions(const AbstractLeaderboard& board) {
    std::vector<int> out;
    for (const auto& e : board.GetEntries()) out.push_back(e->position);
    return out;
  }
  // The signed-in player's value of stat on the service.
  int StoredValue(const std::string& stat) {
    // -1 stands for no value: it is the result for an empty list and also what stays if no answer
    // comes. The callback writes to this local by reference, so it has to run within the single
    // frame below.
    int value = -1;
    services->backendClient.GetPlayerStatistics(
        {stat}, [&](const std::vector<sdk::StatisticValue>& v) { value = v.empty() ? -1 : v[0].value; }, {});
    engine.RunFrames(1);
    return value;
  }
};

TEST_F(BackendLeaderboardTest, SignedOutARefreshIsAnnouncedButNothingIsRequested) {
  BackendManager::script();
  auto b = MakeBoard("score", false);
  b->native->Native();
  EXPECT_FALSE(b->board->IsReady());
  // Moves the clock away from zero, so the refresh time checked below can only come from Refresh()
  // and not from a starting value.
  engine.RunSeconds(2);
  b->board->Refresh();
  engine.RunFrames(5);
  // One announcement, from Refresh() itself: Native() on a signed-out board only waits and
  // announces nothing.
  EXPECT_EQ(b->refreshed, 1);
  EXPECT_NEAR(b->board->_lastRefreshTime, 2.0f, 0.05f);
  EXPECT_EQ(b->reloaded, 0);
  EXPECT_EQ(backend().CallCount("GetLeaderboardAroundPlayer"), 0);
}

TEST_F(BackendLeaderboardTest, TopRowsComeFirstThenTheRowsAroundThePlayer) {
  std::vector<std::string> others;
  for (int i = 0; i < 30; ++i) others.push_back(backend().AddPlayer("P" + std::to_string(i)));
  BackendManager& m = SignIn();
  struct Case {
    const char* stat;
    int mine;
    std::vector<int> positions;
  };
  // The others score 1000, 990, down to 710. With 795 the player has 21 better scores above, so
  // position 21, and the rows around run from 16 to 26, five on each side. With 975 only 1000, 990
  // and 980 are better, so position 3; the rows around then reach from 0 to 10 and overlap the top
  // ten, and each shared row must appear once.
  const Case cases[] = {
      {"far", 795, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},
      {"near", 975, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stat);
    for (int i = 0; i < 30; ++i)
      backend().SetStatistic(others[static_cast<size_t>(i)], c.stat, 1000 - i * 10);
    // The score is set on the service directly and not through the board, so the board can only
    // learn it by loading.
    backend().SetStatistic(m.GetBackendId(), c.stat, c.mine);
    auto b = MakeBoard(c.stat, true);
    b->native->Native();  // signed in already: the board loads at once
    // The load is a chain, the rows around the player, then the top rows, then the statistic, and
    // each request starts after the answer to the one before. The frames give all of them time to
    // finish.
    engine.RunFrames(4);
    EXPECT_EQ(Positions(*b->board), c.positions);
    EXPECT_EQ(b->reloaded, 1);
    EXPECT_TRUE(b->board->IsReady());
    EXPECT_EQ(b->board->GetUserScore(), static_cast<float>(c.mine));
    EXPECT_EQ(b->board->GetUserEntry()->profile->GetUsername(), m.GetPlayerProfile().displayName);
    EXPECT_EQ(b->board->GetEntries().front()->profile->GetUsername(), "P0");
    // A board with saveLocally also writes the score it loaded from the service to the local
    // store.
    EXPECT_EQ(eng::Prefs::GetFloat("highscore_" + std::string(c.stat)), static_cast<float>(c.mine));
  }
  EXPECT_EQ(backend().CallCount("UpdatePlayerStatistics"), 0);  // no local best: nothing uploaded
}

TEST_F(BackendLeaderboardTest, ABestMadeOfflineIsKeptLocallyAndUploadedAtTheNextSignIn) {
  BackendManager& m = *BackendManager::script();
  auto b = MakeBoard("score", true);
  b->native->Native();  // waits for the sign-in
  // While signed out the score goes to the local store only: no event is raised and no request is
  // queued or sent.
  b->board->SetUserScore(420);
  engine.RunFrames(2);
  EXPECT_EQ(b->newHighscores, 0);
  EXPECT_EQ(backend().Requests().size(), 0u);
  EXPECT_EQ(b->board->GetLocally(), 420);

  m.AnonymousSignIn();
  engine.RunFrames(6);
  // The sign-in starts the load that Native() was waiting for, and the local 420 is uploaded
  // because the service has no score yet.
  EXPECT_EQ(backend().CallCount("UpdatePlayerStatistics"), 1);
  EXPECT_EQ(b->reloaded, 1);
  EXPECT_EQ(b->board->GetUserEntry()->score, 420);

  // Both scores are set before a frame runs, so 450 is measured against the 500 just set and not
  // against an answer of the service. Only 500 raises the event and is sent, which makes two
  // uploads together with the earlier 420.
  b->board->SetUserScore(500);
  b->board->SetUserScore(450);
  engine.RunFrames(2);
  EXPECT_EQ(b->newHighscores, 1);
  EXPECT_EQ(backend().CallCount("UpdatePlayerStatistics"), 2);
  EXPECT_EQ(StoredValue("score"), 500);
  EXPECT_EQ(b->board->GetLocally(), 500);
}

// Replaces the local service with a client whose requests stay open until the test answers them.
// Answers are handled inside Answer() and Fail(), so these tests check results without running
// frames.
class ScriptedLeaderboardTest : public BackendLeaderboardTest {
 protected:
  // The members exist before this body runs, so the client is complete when it is set. The
  // destructor body runs before the members go, so the shared pointer is back on the base
  // fixture's client before this one is destroyed.
  ScriptedLeaderboardTest() { sdk::Services::SetBackend(&client); }
  ~ScriptedLeaderboardTest() override { sdk::Services::SetBackend(&services->backendClient); }
  // Has to come before Native(), which sends the first leaderboard request at once only for a
  // signed-in player. The id ME is the one the rows use for the player's own score.
  void SignInScripted() {
    BackendManager::script()->AnonymousSignIn();
    scripted.Answer("LoginWithAndroidDeviceID", {{"PlayerId", "ME"}, {"SessionTicket", "t"}});
  }
  // Each tuple is player id, value and position. An empty list still makes a well-formed answer,
  // one without rows.
  static json Rows(std::vector<std::tuple<const char*, int, int>> rows) {
    json list = json::array();
    for (auto& [id, value, position] : rows)
      list.push_back({{"PlayerId", id}, {"StatValue", value}, {"Position", position}});
    return {{"Leaderboard", list}};
  }
  test::ScriptedBackend scripted;
  // Built from scripted, so it must stay declared after it.
  sdk::BackendClient client{scripted};
};

TEST_F(ScriptedLeaderboardTest, EachStepOfTheReloadChainKeepsWhatItGotWhenTheNextFails) {
  SignInScripted();
  auto b = MakeBoard("score", false);
  b->native->Native();
  scripted.Answer("GetLeaderboardAroundPlayer", Rows({{"A", 900, 12}, {"ME", 300, 13}}));
  // The second step fails: the rows of the first stay visible and the error is logged, but the
  // board does not count as loaded, so it is not ready and LeaderboardReloaded is not raised.
  scripted.Fail("GetLeaderboard", "top rows unavailable");
  EXPECT_EQ(Positions(*b->board), (std::vector<int>{12, 13}));
  EXPECT_EQ(b->reloaded, 0);
  EXPECT_FALSE(b->board->IsReady());
  EXPECT_TRUE(log.ContainsPart("error.ErrorMessage : top rows unavailable"));

  b->board->Refresh();  // a malformed answer is an error too: the rows stay
  // The position -1 makes the whole answer invalid, so player A's row is not taken from it either.
  scripted.Answer("GetLeaderboardAroundPlayer", Rows({{"A", 900, -1}}));
  EXPECT_EQ(Positions(*b->board), (std::vector<int>{12, 13}));

  b->board->Refresh();
  scripted.Answer("GetLeaderboardAroundPlayer", Rows({{"A", 900, 12}, {"ME", 300, 13}}));
  scripted.Answer("GetLeaderboard", Rows({{"T0", 5000, 0}, {"T1", 4000, 1}}));
  scripted.Answer("GetPlayerStatistics", {{"Statistics", json::array()}});
  // The top rows go in front of the rows around the player, although they arrive after them.
  EXPECT_EQ(Positions(*b->board), (std::vector<int>{0, 1, 12, 13}));
  EXPECT_EQ(b->board->GetUserScore(), 300);  // an empty statistics list leaves the loaded score
  EXPECT_EQ(b->reloaded, 1);
  EXPECT_TRUE(b->board->IsReady());
  scripted.Answer("GetPlayerStatistics", {{"Statistics", {{{"StatisticName", "score"}, {"Value", 350}}}}});
  EXPECT_EQ(b->reloaded, 1);  // a repeated answer is dropped
}

TEST_F(ScriptedLeaderboardTest, OnALowerIsBetterBoardTheServicesZeroIsNoScore) {
  SignInScripted();
  auto b = MakeBoard("time", false);
  b->board->scoreType = AbstractLeaderboard::TYPE::LOWER_IS_BETTER;
  b->native->Native();
  // The player has 0 both in this row and in the statistic below. If either counted as a score, no
  // time could beat it and the 4000 would be refused; read as no score, 4000 becomes the first
  // best and is uploaded.
  scripted.Answer("GetLeaderboardAroundPlayer", Rows({{"A", 900, 0}, {"ME", 0, 1}}));
  scripted.Answer("GetLeaderboard", Rows({}));
  scripted.Answer("GetPlayerStatistics", {{"Statistics", {{{"StatisticName", "time"}, {"Value", 0}}}}});
  EXPECT_FALSE(b->board->HasUserScore());
  b->board->SetUserScore(4000);
  EXPECT_EQ(b->newHighscores, 1);
  EXPECT_EQ(scripted.Last("UpdatePlayerStatistics").request["Statistics"][0]["Value"], 4000);
}

TEST_F(ScriptedLeaderboardTest, AnAnswerForABoardThatIsGoneIsDropped) {
  SignInScripted();
  auto b = MakeBoard("score", false);
  b->native->Native();
  // The board goes while its first request is still open. Had the late answer been handled, the
  // chain would have gone on to ask for the top rows, which the count below rules out.
  b.reset();
  scripted.Answer("GetLeaderboardAroundPlayer", Rows({{"ME", 1, 0}}));
  EXPECT_EQ(scripted.Count("GetLeaderboard"), 0);
}

TEST_F(BackendLeaderboardTest, TheShippedBoardsAreBackendBoardsWithTheLocalBestForAllTime) {
  eng::ContentDatabase db;
  auto* allTime = db.Load<NativeLeaderboard>("data/highscores/native_alltime.json");
  auto* daily = db.Load<NativeLeaderboard>("data/highscores/native_daily.json");
  ASSERT_TRUE(allTime && daily);
  auto* board = dynamic_cast<BackendLeaderboardCloudScript*>(allTime->Native());
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->saveLocally);
  // The key is the prefix highscore_ followed by the board's id, which is itself highscore.
  EXPECT_EQ(board->GetFullLocalSaveId(), "highscore_highscore");
  ASSERT_NE(board->GetFormatter(), nullptr);
  EXPECT_EQ(board->GetFormatter()->GetWellFormatted(1234), "1234");
  auto* dailyBoard = dynamic_cast<BackendLeaderboardCloudScript*>(daily->Native());
  ASSERT_NE(dailyBoard, nullptr);
  EXPECT_FALSE(dailyBoard->IsReady());  // no local best: not ready before its first load
}

TEST_F(BackendLeaderboardTest, TheShippedDailyBoardCountsDownToItsResetAndKeepsTheBest) {
  SignIn();
  eng::ContentDatabase db;
  AbstractLeaderboard* daily = db.Load<NativeLeaderboard>("data/highscores/native_daily.json")->Native();
  engine.RunFrames(4);
  ASSERT_TRUE(daily->IsReady());
  const std::string countdown = daily->GetTimeToNextReset();
  // Only the shape is checked, as the time left depends on when the test runs: hours up to 23,
  // minutes and seconds up to 59.
  EXPECT_TRUE(std::regex_match(countdown, std::regex("([0-9]|1[0-9]|2[0-3])h [0-5]?[0-9]m [0-5]?[0-9]s")))
      << countdown;
  daily->SetUserScore(500);
  engine.RunFrames(2);
  // Sends a lower value past the board, straight to the service. The stored 500 must survive, so
  // the service itself has to keep the better value.
  services->backendClient.UpdatePlayerStatistics({{"highscore_daily", 300}}, [] {}, {});
  engine.RunFrames(2);
  EXPECT_EQ(StoredValue("highscore_daily"), 500);
}

TEST_F(BackendLeaderboardTest, TheResetCountdownShowsHoursMinutesAndSecondsOfTheLastDay) {
  BackendLeaderboardCloudScript board;
  const std::time_t now = 1798383600;
  // With no reset time set yet the countdown is an empty text, not a row of zeros.
  EXPECT_EQ(board.GetTimeToNextResetAt(now), "");
  // Whole days are dropped: 30 hours are one day and 6 hours, shown as 6h. 3723 seconds are 1h 2m
  // 3s. A reset time already past shows zeros and no negative numbers.
  const std::pair<long, const char*> cases[] = {
      {30 * 3600, "6h 0m 0s"}, {3600 + 2 * 60 + 3, "1h 2m 3s"}, {-5, "0h 0m 0s"}};
  for (const auto& [ahead, text] : cases) {
    board._resetTime = now + ahead;
    EXPECT_EQ(board.GetTimeToNextResetAt(now), text);
  }
  // The largest float does not fit an int and is held at the int maximum. Fractions are cut
  // towards zero, so -7.9 gives -7 and not -8.
  EXPECT_EQ(BackendLeaderboardCloudScript::ToStatistic(3.4028235e38f), 2147483647);
  EXPECT_EQ(BackendLeaderboardCloudScript::ToStatistic(-7.9f), -7);
}

TEST_F(BackendLeaderboardTest, RefreshersReloadOnlyBoardsNotRefreshedWithinTheirInterval) {
  auto b = MakeBoard("score", true);
  auto refresherOn = [&](bool onEnable) {
    eng::GameObject* go = engine.CreateObject("Refresher");
    Tarnwick::HighscoreV2::HighscoreRefresher* r =
        onEnable ? go->AddComponent<Tarnwick::HighscoreV2::HighscoreRefreshOnEnable>()
                 : go->AddComponent<Tarnwick::HighscoreV2::HighscoreRefresher>();
    // The empty slot checks that a refresher passes over a missing board. Nobody is signed in
    // here, so the refresh announcements are what gets counted.
    r->_leaderboards = {b->native.get(), nullptr};
    engine.Frame();
  };
  // At about 100 seconds the refresher leaves the board alone, at about 130 the board is reloaded,
  // and the last refresher, which comes right after that reload, finds it fresh again.
  engine.RunSeconds(100);
  refresherOn(false);
  EXPECT_EQ(b->refreshed, 0);
  engine.RunSeconds(30);
  refresherOn(true);
  EXPECT_EQ(b->refreshed, 1);
  EXPECT_TRUE(log.ContainsPart("HighscoreRefreshOnEnable"));
  refresherOn(false);
  EXPECT_EQ(b->refreshed, 1);
}

}  // namespace
