/*
 * Exercises the local backend through the real client, with accounts and statistics kept in a
 * database file in a temporary directory. A client call reaches the backend, which posts its
 * answer to the service queue; nothing comes back until the queue is pumped, so the helpers call
 * and then settle. Error codes collect in one list shared by the helpers and the tests. Most calls
 * need a sign-in first, and tests set players and values directly on the backend when the client's
 * view of them is what is being checked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Reachability.h"
#include "sdk/BackendClient.h"
#include "sdk/LocalBackend.h"
#include "support/TempDir.h"

namespace {

using nlohmann::json;
using sdk::LocalBackend;

// 2026-12-27T15:00:00Z, a Sunday.
constexpr std::time_t SUNDAY_AFTERNOON = 1798383600;

class LocalBackendTest : public ::testing::Test {
 protected:
  // Reachability is state shared by the whole process. Resetting it here keeps a test that ends
  // early, while set to no internet, from making later tests fail.
  ~LocalBackendTest() override { eng::Reachability::Reset(); }

  // Runs the queue until every answer is in.
  void Settle() {
    // Ten pumps at most, so an answer that keeps posting new work cannot hang the test. Delays
    // used with this helper have to stay within that limit.
    for (int i = 0; i < 10 && queue.Pending() > 0; ++i) queue.Pump();
  }
  // Signs in with account creation allowed. On failure the result stays default-constructed and
  // the error code goes to the shared list, so callers that need a valid player id rely on the
  // sign-in having worked.
  sdk::LoginResult SignIn(sdk::BackendClient& c, const std::string& device) {
    sdk::LoginResult out;
    c.LoginWithAndroidDeviceID(
        device, true, [&](const sdk::LoginResult& r) { out = r; }, Errors());
    // Has to run before the return: the callback writes into a local variable of this function.
    Settle();
    return out;
  }
  sdk::BackendClient::OnError Errors() {
    return [this](const sdk::BackendError& e) { errors.push_back(e.error); };
  }
  // Asks for 11 rows, which leaves room for five on each side of the player. An error gives an
  // empty list and adds its code to the errors.
  std::vector<sdk::LeaderboardRow> Around(const std::string& stat) {
    std::vector<sdk::LeaderboardRow> rows;
    client.GetLeaderboardAroundPlayer(
        stat, 11, [&](const sdk::LeaderboardResult& r) { rows = r.rows; }, Errors());
    Settle();
    return rows;
  }
  static std::vector<int> Positions(const std::vector<sdk::LeaderboardRow>& rows) {
    std::vector<int> out;
    for (const auto& r : rows) out.push_back(r.position);
    return out;
  }

  eng::LogCapture log;
  test::TempDir dir{"brumlo-backend"};
  // The order of these members matters: the backend is built from the queue and the directory, and
  // the client from the backend, so each must already exist. They are destroyed in reverse, the
  // directory after the backend that keeps its file there.
  sdk::ServiceQueue queue;
  LocalBackend backend{queue, dir.Path() / LocalBackend::FILE_NAME};
  sdk::BackendClient client{backend};
  std::vector<std::string> errors;
};

TEST_F(LocalBackendTest, TheDeviceKeepsItsAccountAcrossRunsAndUnknownDevicesAreCreatedOnlyWhenAsked) {
  sdk::LoginResult first = SignIn(client, "device-1");
  EXPECT_TRUE(first.newlyCreated);
  EXPECT_TRUE(client.IsClientLoggedIn());
  EXPECT_EQ(SignIn(client, "device-1").playerId, first.playerId);

  // The false argument forbids creating an account, so an unknown device gets an error instead of
  // a new player.
  client.LoginWithAndroidDeviceID(
      "device-2", false, [](const sdk::LoginResult&) {}, Errors());
  Settle();
  EXPECT_EQ(errors, std::vector<std::string>{"AccountNotFound"});

  // A second backend opens the same file while the first still exists. Finding the device there
  // shows that the account was written to disk and not just held in memory.
  sdk::ServiceQueue otherQueue;
  LocalBackend reopened{otherQueue, dir.Path() / LocalBackend::FILE_NAME};
  EXPECT_TRUE(reopened.IsPersistent());
  EXPECT_EQ(reopened.PlayerOfDevice("device-1"), first.playerId);
}

TEST_F(LocalBackendTest, CallsNeedASessionAndAnswerAfterTheDelayOrFailOnDemand) {
  // Made before any sign-in, so the session check refuses it.
  client.GetAccountInfo([](const sdk::AccountInfo&) {}, Errors());
  Settle();
  EXPECT_EQ(errors, std::vector<std::string>{"NotAuthenticated"});
  SignIn(client, "device-1");

  struct Case {
    const char* name;
    std::function<void()> arrange;
    int delay;
    const char* error;  // "" when the call succeeds
  };
  const Case cases[] = {
      {"answers after three pumps", [] {}, 3, ""},
      {"service failing", [&] { backend.SetFailing(true); }, 1, "ServiceUnavailable"},
      {"that call failing", [&] { backend.SetFailingCall("GetAccountInfo", true); }, 1, "ServiceUnavailable"},
      {"no internet", [] { eng::Reachability::Set(eng::NetworkReachability::NotReachable); }, 2,
       "ConnectionError"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    // The fault is set up before the call is made, and the sign-in above happened before any
    // fault, so what each case sees is the fault and not a missing session.
    c.arrange();
    backend.SetDelayFrames(c.delay);
    int answered = 0;
    client.GetAccountInfo([&](const sdk::AccountInfo&) { ++answered; },
                          [&](const sdk::BackendError& e) {
                            ++answered;
                            errors.push_back(e.error);
                          });
    // Pumps one time fewer than the delay and expects silence, then once more and expects the
    // answer. With a delay of 3 that is two silent pumps and an answer on the third; with a delay
    // of 1 the loop does not run, which shows that even a failure is not reported from inside the
    // call.
    for (int i = 1; i < c.delay; ++i) queue.Pump();
    EXPECT_EQ(answered, 0);
    queue.Pump();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(errors, c.error[0] ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    // Undoes whatever the case arranged, without asking which one it was. Otherwise a failing
    // service would carry over into the next case.
    backend.SetFailing(false);
    backend.SetFailingCall("GetAccountInfo", false);
    eng::Reachability::Set(eng::NetworkReachability::ReachableViaLocalAreaNetwork);
  }
}

TEST_F(LocalBackendTest, RowsAroundAFarDownPlayerAndTheTopRowsComeInRankOrder) {
  // Gives 30 players the values 1000, 990 and so on down to 710. With no ties, a player's index is
  // also the rank until the signed-in player joins.
  for (int i = 0; i < 30; ++i)
    backend.SetStatistic(backend.AddPlayer("P" + std::to_string(i)), "score", 1000 - i * 10);
  const std::string me = SignIn(client, "device-1").playerId;
  backend.SetStatistic(me, "score", 795);  // between 800 (rank 20) and 790: rank 21

  auto around = Around("score");
  // At rank 21 the window reaches five rows up and five down, 16 to 26, so the player sits at
  // index 5. Those above keep their ranks, which is why the first row is P16.
  EXPECT_EQ(Positions(around), (std::vector<int>{16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}));
  EXPECT_EQ(around[5].playerId, me);
  EXPECT_EQ(around[5].statValue, 795);
  EXPECT_EQ(around[0].displayName, "P16");

  std::vector<sdk::LeaderboardRow> top;
  client.GetLeaderboard(
      "score", 0, 10, [&](const sdk::LeaderboardResult& r) { top = r.rows; }, Errors());
  Settle();
  EXPECT_EQ(Positions(top), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(top[0].statValue, 1000);

  // The player is now at rank 0 with nobody above. The window moves down instead of shrinking, so
  // 11 rows still come back, from 0 to 10.
  backend.SetStatistic(me, "score", 5000);
  EXPECT_EQ(Positions(Around("score")), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// The signed-in player never gets a score here, yet the rows around that player must still include
// them: after the one with 10, at position 1, with 0 as the value.
TEST_F(LocalBackendTest, APlayerWithoutAValueStandsLastWithZero) {
  backend.SetStatistic(backend.AddPlayer("Other"), "score", 10);
  const std::string me = SignIn(client, "device-1").playerId;
  auto rows = Around("score");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].playerId, me);
  EXPECT_EQ(rows[1].statValue, 0);
  EXPECT_EQ(rows[1].position, 1);
}

TEST_F(LocalBackendTest, StatisticsAggregateAndResetByTheirPeriod) {
  std::time_t now = SUNDAY_AFTERNOON;
  // The clock reads the local variable by reference, so adding to it later moves the backend's
  // time without waiting.
  backend.SetClock([&] { return now; });
  backend.ConfigureStatistic("daily", LocalBackend::ResetPeriod::Day, LocalBackend::Aggregation::Max);
  backend.ConfigureStatistic("weekly", LocalBackend::ResetPeriod::Week, LocalBackend::Aggregation::Sum);
  SignIn(client, "device-1");
  auto update = [&](const char* stat, int value) {
    client.UpdatePlayerStatistics(
        {{stat, value}}, [] {}, Errors());
    Settle();
  };
  auto read = [&](const char* stat) {
    std::vector<sdk::StatisticValue> values;
    client.GetPlayerStatistics(
        {stat}, [&](const std::vector<sdk::StatisticValue>& v) { values = v; }, Errors());
    Settle();
    // Returns -1 when the answer holds no value, which keeps "no value in this period" apart from
    // a stored zero.
    return values.empty() ? -1 : values[0].value;
  };
  update("daily", 500);
  update("daily", 300);
  update("weekly", 5);
  update("weekly", 7);
  // Max keeps 500 when 300 arrives later, while Sum adds 5 and 7 to 12.
  EXPECT_EQ(read("daily"), 500);
  EXPECT_EQ(read("weekly"), 12);

  std::optional<std::time_t> reset;
  client.GetLeaderboard(
      "daily", 0, 10, [&](const sdk::LeaderboardResult& r) { reset = r.nextReset; }, Errors());
  Settle();
  // The daily reset is the next UTC midnight, nine hours after the starting time of 15:00.
  EXPECT_EQ(sdk::BackendRecords::FormatUtc(reset.value()), "2026-12-28T00:00:00Z");

  now += 9 * 3600 + 1;  // Monday 00:00:01: both periods are over
  // The period that ended takes its values with it: the reads find nothing, not a zero. Sunday's
  // last midnight closes the week as well as the day, so one step of the clock tests both.
  EXPECT_EQ(read("daily"), -1);
  EXPECT_EQ(read("weekly"), -1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(LocalBackendTest, DisplayNamesAreCheckedUniqueAndStoredAsGiven) {
  backend.AddPlayer("Mighty Panda");
  const std::string me = SignIn(client, "device-1").playerId;
  struct Case {
    std::string name;
    const char* error;
  };
  const Case cases[] = {
      {"ab", "InvalidParams"},
      {std::string(26, 'a'), "InvalidParams"},
      {"tab\there", "InvalidParams"},
      // What the game never sends: the service refuses it too, so no stored name can later break a
      // strict reader of its answers.
      {"     ", "InvalidParams"},
      {" Leading", "InvalidParams"},
      {"Trailing ", "InvalidParams"},
      {"Two  Spaces", "InvalidParams"},
      {"bad\xff\xfeutf8", "InvalidParams"},
      {"zero\u200bwidth", "InvalidParams"},
      {"turn\u202eback", "InvalidParams"},
      {"\u00c9mile", "InvalidParams"},
      {"x' OR '1'='1", "InvalidParams"},
      {"Mighty Panda", "NameNotAvailable"},
      {"Tiny Dragon", ""},
      {"Ninja_Cat-42", ""},
  };
  // The cases share one account and run in order, so each accepted name replaces the one before.
  // That is why the last accepted name is the one expected after the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errors.clear();
    std::string stored;
    client.UpdateUserTitleDisplayName(
        c.name, [&](const std::string& n) { stored = n; }, Errors());
    Settle();
    EXPECT_EQ(errors, c.error[0] ? std::vector<std::string>{c.error} : std::vector<std::string>{});
    if (!c.error[0]) {
      EXPECT_EQ(backend.DisplayNameOf(me), c.name);
    }
  }
  EXPECT_FALSE(backend.AddPlayer("Another").empty());  // the players table is intact
  // A name the operator sets reaches SQL as a parameter, never as SQL.
  const std::string odd = backend.AddPlayer("x' OR '1'='1");
  // AddPlayer takes the very text that the client's rename was refused, so the naming rules apply
  // to renames by a player and not to this call. Reading it back unchanged shows that the quotes
  // had no effect on the statement.
  EXPECT_EQ(backend.DisplayNameOf(odd), "x' OR '1'='1");
  EXPECT_EQ(backend.DisplayNameOf(me), "Ninja_Cat-42");
}

TEST_F(LocalBackendTest, AnUnreadableFileIsMovedAsideAndTheServiceStartsEmpty) {
  const auto file = dir.Path() / "broken" / LocalBackend::FILE_NAME;
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the backend opens the file.
  std::ofstream(file) << "this is not a database, but somebody's data";
  sdk::ServiceQueue otherQueue;
  LocalBackend broken{otherQueue, file};
  EXPECT_TRUE(broken.IsPersistent());
  EXPECT_TRUE(log.ContainsPart("moved to"));
  int kept = 0;
  // Adds 1 for each file whose name begins with the given prefix; rfind with position 0 tests just
  // the start, so a suffix after it is allowed. A count of 1 shows that the old content was kept
  // and not deleted.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    kept += entry.path().filename().string().rfind("backend.db.unreadable", 0) == 0;
  EXPECT_EQ(kept, 1);
  EXPECT_FALSE(broken.AddPlayer("Fresh").empty());
}

TEST_F(LocalBackendTest, RecordedRequestsHideTicketsTokensAndPasswords) {
  SignIn(client, "device-1");
  client.LinkSocialAccount(
      "social-token-xyz", [] {}, Errors());
  client.LoginWithEmail(
      "a@b.c", "hunter22", [](const sdk::LoginResult&) {}, Errors());
  Settle();
  const std::string all = json(backend.Requests()).dump();
  for (const char* secret : {"social-token-xyz", "hunter22"}) EXPECT_EQ(all.find(secret), std::string::npos);
  // Index 1 is the social link, since the sign-in was recorded first at index 0. The field is
  // still there with its value replaced, so a reader can tell that a ticket was sent.
  EXPECT_EQ(backend.Requests()[1]["SessionTicket"], "[redacted]");
  EXPECT_EQ(backend.CallCount("LinkSocialAccount"), 1);
}

}  // namespace
