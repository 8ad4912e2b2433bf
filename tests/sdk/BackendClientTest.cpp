/*
 * Checks how the backend client turns JSON answers into typed results or errors. Each test makes a
 * call on the client, which sends a request to the scripted service; the test then hands that
 * service an answer by call name, and the client runs either the result callback or the error
 * callback. The callbacks write into the fixture's counter and error list, and the log capture
 * shows what was reported. An answer has to come after its call, because it is matched to a
 * request already made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/BackendClient.h"
#include "support/ScriptedBackend.h"

namespace {

using nlohmann::json;

class BackendClientTest : public ::testing::Test {
 protected:
  eng::LogCapture log;
  // Declared before the client because members are built in declaration order and the client is
  // constructed from this service. Destruction runs the other way, so the client goes first.
  test::ScriptedBackend service;
  sdk::BackendClient client{service};
  int results = 0;
  std::vector<sdk::BackendError> errors;

  // The callback holds the fixture's address, so it may run at any point while the test is alive,
  // even after the calling statement has ended.
  auto OnError() {
    return [this](const sdk::BackendError& e) { errors.push_back(e); };
  }
};

// Value and position are taken as json rather than int so that a case can put a text, a fraction
// or an oversized number in a row that is otherwise well formed.
json Row(const char* id, json value, json position) {
  return {{"PlayerId", id}, {"StatValue", value}, {"Position", position}, {"DisplayName", "Mighty Panda"}};
}

// Each case sends the same leaderboard request and changes just the answer. The expected problem
// is a path to the field followed by what was wanted and what came. In "negative rank" row 0 is
// valid and row 1 has -3, so the path must read Leaderboard[1].Position, which shows that the
// index is that of the faulty row.
TEST_F(BackendClientTest, AMalformedAnswerIsAnErrorNamingTheFieldAndNothingElseRuns) {
  struct Case {
    const char* name;
    json answer;
    const char* problem;
  };
  const Case cases[] = {
      {"not an object", json::array(), "the answer: expected an object, got an array"},
      {"rows missing", json::object(), "Leaderboard: missing"},
      {"rows of another type", {{"Leaderboard", "rows"}}, "Leaderboard: expected an array, got a text"},
      {"negative rank",
       {{"Leaderboard", {Row("A", 5, 0), Row("B", 4, -3)}}},
       "Leaderboard[1].Position: expected an integer from 0, got -3"},
      {"rank as text",
       {{"Leaderboard", {Row("A", 5, "1")}}},
       "Leaderboard[0].Position: expected an integer from 0, got a text"},
      {"value beyond 32 bits",
       {{"Leaderboard", {Row("A", 4294967296LL, 0)}}},
       "Leaderboard[0].StatValue: expected a 32-bit integer, got 4294967296"},
      {"fractional value",
       {{"Leaderboard", {Row("A", 1.5, 0)}}},
       "Leaderboard[0].StatValue: expected a 32-bit integer, got 1.5"},
      {"empty player id",
       {{"Leaderboard", {Row("", 1, 0)}}},
       "Leaderboard[0].PlayerId: expected a non-empty text, got an empty text"},
      {"avatar of another type",
       {{"Leaderboard", {{{"PlayerId", "A"}, {"StatValue", 1}, {"Position", 0}, {"Profile", 7}}}}},
       "Leaderboard[0].Profile: expected an object, got 7"},
      {"unreadable reset",
       {{"Leaderboard", json::array()}, {"NextReset", "tomorrow"}},
       "NextReset: expected a UTC date and time like 2026-12-28T00:00:00Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Errors and log are emptied for each case, since the checks below expect exactly one error
    // and one warning from this answer alone.
    errors.clear();
    log.Clear();
    client.GetLeaderboard(
        "score", 0, 10, [&](const sdk::LeaderboardResult&) { ++results; }, OnError());
    service.Answer("GetLeaderboard", c.answer);
    // Stops the test here when no error came, because the next lines read errors[0].
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].error, "MalformedAnswer");
    EXPECT_EQ(errors[0].errorMessage, std::string("GetLeaderboard: ") + c.problem);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
  }
  // The counter is not reset between cases, so one check after the loop covers them together: a
  // single result callback in any case would make it nonzero.
  EXPECT_EQ(results, 0);
}

TEST_F(BackendClientTest, WellFormedAnswersReadWithOptionalFieldsDefaulted) {
  sdk::LeaderboardResult board;
  client.GetLeaderboardAroundPlayer(
      "score", 11, [&](const sdk::LeaderboardResult& r) { board = r; }, OnError());
  // Row A tests the tolerant side of reading: 7.0 has no fraction and counts as the integer 7,
  // where 1.5 is refused in the table above, and a null display name reads as empty, as if it were
  // absent. The unknown Extra field causes no error.
  service.Answer("GetLeaderboardAroundPlayer",
                 {{"Leaderboard",
                   {{{"PlayerId", "A"}, {"StatValue", 7.0}, {"Position", 3}, {"DisplayName", nullptr}},
                    Row("B", -2, 4)}},
                  {"NextReset", "2026-12-28T00:00:00.000Z"},
                  {"Extra", "ignored"}});
  ASSERT_TRUE(errors.empty());
  ASSERT_EQ(board.rows.size(), 2u);
  EXPECT_EQ(board.rows[0].statValue, 7);
  EXPECT_EQ(board.rows[0].displayName, "");
  EXPECT_EQ(board.rows[1].statValue, -2);
  EXPECT_EQ(sdk::BackendRecords::FormatUtc(board.nextReset.value()), "2026-12-28T00:00:00Z");

  std::vector<sdk::InventoryItem> items;
  client.GetUserInventory([&](const std::vector<sdk::InventoryItem>& i) { items = i; }, OnError());
  service.Answer("GetUserInventory",
                 {{"Inventory", {{{"ItemId", "prize"}, {"ItemInstanceId", "1"}, {"RemainingUses", 2}}}}});
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].remainingUses, 2);
  EXPECT_EQ(items[0].catalogVersion, "");

  client.GetUserInventory([&](const std::vector<sdk::InventoryItem>& i) { items = i; }, OnError());
  // A wrong type deep inside an optional field still rejects the answer, and the path runs through
  // array index and nested key down to Rank.
  service.Answer(
      "GetUserInventory",
      {{"Inventory", {{{"ItemId", "prize"}, {"ItemInstanceId", "2"}, {"CustomData", {{"Rank", 3}}}}}}});
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].errorMessage, "GetUserInventory: Inventory[0].CustomData.Rank: expected a text, got 3");
}

TEST_F(BackendClientTest, EachCallAnswersOnceAndAnAnswerForAClientThatIsGoneIsDropped) {
  client.GetPlayerStatistics(
      {"score"}, [&](const std::vector<sdk::StatisticValue>&) { ++results; }, OnError());
  service.Answer("GetPlayerStatistics", {{"Statistics", json::array()}});
  // The request was answered on the line before, so this answer and the failure after it find it
  // closed. Neither callback runs again: results stays 1 and errors stays empty.
  service.Answer("GetPlayerStatistics", {{"Statistics", json::array()}});
  service.Fail("GetPlayerStatistics");
  EXPECT_EQ(results, 1);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(log.Contains("[sdk] backend: a second answer to GetPlayerStatistics was ignored"));

  auto gone = std::make_unique<sdk::BackendClient>(service);
  gone->GetUserInventory([&](const std::vector<sdk::InventoryItem>&) { ++results; }, OnError());
  // The client is destroyed while its request is still open. The answer that follows must not
  // reach the callback, so results keeps the 1 from the first half.
  gone.reset();
  service.Answer("GetUserInventory", {{"Inventory", json::array()}});
  EXPECT_EQ(results, 1);
}

TEST_F(BackendClientTest, OnlyAWellFormedSignInOpensTheSessionAndSecretsStayOutOfTheLog) {
  client.SetTitleId("T1");
  client.LoginWithAndroidDeviceID(
      "dev", true, [&](const sdk::LoginResult&) { ++results; }, OnError());
  EXPECT_EQ(service.Last("LoginWithAndroidDeviceID").request["TitleId"], "T1");
  // The player id is fine but the ticket is a number. A half-valid answer must leave the client
  // signed out.
  service.Answer("LoginWithAndroidDeviceID", {{"PlayerId", "P1"}, {"SessionTicket", 12345}});
  EXPECT_FALSE(client.IsClientLoggedIn());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].errorMessage, "LoginWithAndroidDeviceID: SessionTicket: expected a text, got 12345");

  client.LoginWithAndroidDeviceID(
      "dev", true,
      [&](const sdk::LoginResult& r) {
        ++results;
        EXPECT_TRUE(client.IsClientLoggedIn());  // already set when the caller hears of it
        EXPECT_TRUE(r.newlyCreated);
      },
      OnError());
  service.Answer("LoginWithAndroidDeviceID",
                 {{"PlayerId", "P1"}, {"NewlyCreated", true}, {"SessionTicket", "s3cr3t-ticket"}});
  EXPECT_EQ(results, 1);
  EXPECT_EQ(client.PlayerId(), "P1");

  client.GetAccountInfo([](const sdk::AccountInfo&) {}, OnError());
  EXPECT_EQ(service.Last("GetAccountInfo").request["SessionTicket"], "s3cr3t-ticket");
  // The ticket is placed in the answer as well as in the request, so the loop below covers both
  // directions. The log is not cleared in this test, so the sign-in lines are searched too, and by
  // the ticket's first letters, which also finds a shortened copy.
  service.Answer("GetAccountInfo", {{"AccountInfo", {{"PlayerId", "P1"}, {"Social", "s3cr3t-ticket"}}}});
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos) << line.text;
}

}  // namespace
