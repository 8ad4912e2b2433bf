/*
 * Turns typed calls into JSON requests and brings each answer back as a typed callback. Sign-ins
 * pass through Login, which adds the title id and stores the session; the other calls go straight
 * to Send, where all requests meet. Send gives the service two handlers sharing one flag, and the
 * success handler runs a reader that parses the record and calls the caller itself. A reader
 * reports a bad record by filling a problem text, which Send turns into an error. The session
 * ticket is copied in when a request is sent, so a sign-in must have been answered before calls
 * that rely on it.
 */
#include "sdk/BackendClient.h"

#include "engine/core/Log.h"

namespace sdk {

using nlohmann::json;

void BackendClient::Send(const char* api, json request, bool withSession, OnJson read, OnError onError) {
  request["Compressed"] = _compression;
  // The ticket is the one held at this moment: a sign-in that finishes later does not change
  // requests already sent. While signed out it is an empty text.
  if (withSession) request["SessionTicket"] = _sessionTicket;
  // The flag lives on the heap because both handlers below hold their own copy of the guard; a
  // plain captured bool would be separate in each, and a result followed by an error would then
  // reach the caller twice.
  auto answered = std::make_shared<bool>(false);
  auto once = [answered, api = std::string(api)]() {
    if (*answered) {
      eng::Debug::LogWarning("[sdk] backend: a second answer to " + api + " was ignored");
      return false;
    }
    *answered = true;
    return true;
  };
  // The handlers hold only a weak reference, so a pending request does not keep the client's
  // marker alive and expiry shows that the client is gone.
  std::weak_ptr<BackendClient*> self = _self;
  _service.Call(
      api, request,
      [once, self, read, onError, api = std::string(api)](const json& result) {
        // Expiry is tested first, so an answer for a destroyed client is dropped silently, without
        // the warning about a second answer.
        if (self.expired() || !once()) return;
        std::string problem;
        read(result, problem);
        // An empty problem means the reader has already run the success callback, so calling
        // onError as well would answer the caller twice.
        if (problem.empty()) return;
        eng::Debug::LogWarning("[sdk] backend: the answer to " + api + " is malformed (" + problem +
                               "); it counts as an error");
        // Code 200 says that the service did answer and only the content was unusable, unlike 0
        // for a request that never arrived.
        if (onError) onError(BackendError{200, "MalformedAnswer", api + ": " + problem});
      },
      [once, self, onError](const BackendError& error) {
        if (self.expired() || !once()) return;
        if (onError) onError(error);
      });
}

// `read` runs the typed callback only once the record read without a problem.
namespace {
// Joins a record reader and a result callback into the form Send expects. When readFn returns
// nullopt it has set the problem, so nothing is called here and Send reports the error instead.
template <class T, class ReadFn>
auto Typed(ReadFn readFn, std::function<void(const T&)> onResult) {
  return [readFn, onResult](const json& answer, std::string& problem) {
    auto record = readFn(answer, problem);
    if (record && onResult) onResult(*record);
  };
}
// For calls whose answer carries nothing the game reads: the JSON is ignored and no problem is
// ever set, so whatever result arrives counts as success.
auto Done(std::function<void()> onResult) {
  return [onResult](const json&, std::string&) {
    if (onResult) onResult();
  };
}
}  // namespace

// Shared by the sign-in calls. It sends no ticket, and a failed or malformed sign-in leaves the
// earlier session and player id untouched, because both are replaced only after the record has
// read completely.
void BackendClient::Login(const char* api, json request, OnResult<LoginResult> onResult, OnError onError) {
  request["TitleId"] = _titleId;
  std::weak_ptr<BackendClient*> self = _self;
  Send(
      api, std::move(request), false,
      [self, onResult](const json& answer, std::string& problem) {
        auto login = BackendRecords::ReadLogin(answer, problem);
        auto alive = self.lock();
        if (!login || !alive) return;
        (*alive)->_sessionTicket = login->sessionTicket;
        (*alive)->_playerId = login->playerId;
        // Runs after the session is stored, so a call made from inside this callback already
        // carries the new ticket.
        if (onResult) onResult(*login);
      },
      std::move(onError));
}

void BackendClient::LoginWithAndroidDeviceID(const std::string& deviceId, bool createAccount,
                                             OnResult<LoginResult> onResult, OnError onError) {
  Login("LoginWithAndroidDeviceID", {{"DeviceId", deviceId}, {"CreateAccount", createAccount}},
        std::move(onResult), std::move(onError));
}

void BackendClient::LoginWithIOSDeviceID(const std::string& deviceId, bool createAccount,
                                         OnResult<LoginResult> onResult, OnError onError) {
  Login("LoginWithIOSDeviceID", {{"DeviceId", deviceId}, {"CreateAccount", createAccount}},
        std::move(onResult), std::move(onError));
}

void BackendClient::LoginWithSocialToken(const std::string& accessToken, bool createAccount,
                                         OnResult<LoginResult> onResult, OnError onError) {
  Login("LoginWithSocialToken", {{"AccessToken", accessToken}, {"CreateAccount", createAccount}},
        std::move(onResult), std::move(onError));
}

// Registering does not sign the player in: it uses Send rather than Login, so a ticket in the
// answer would be ignored and a separate sign-in has to follow.
void BackendClient::RegisterUser(const std::string& username, const std::string& email,
                                 const std::string& password, OnDone onResult, OnError onError) {
  Send("RegisterUser",
       {{"TitleId", _titleId}, {"Username", username}, {"Email", email}, {"Password", password}}, false,
       Done(std::move(onResult)), std::move(onError));
}

void BackendClient::LoginWithEmail(const std::string& email, const std::string& password,
                                   OnResult<LoginResult> onResult, OnError onError) {
  Login("LoginWithEmail", {{"Email", email}, {"Password", password}}, std::move(onResult),
        std::move(onError));
}

void BackendClient::LinkSocialAccount(const std::string& accessToken, OnDone onResult, OnError onError) {
  Send("LinkSocialAccount", {{"AccessToken", accessToken}}, true, Done(std::move(onResult)),
       std::move(onError));
}

void BackendClient::GetAccountInfo(OnResult<AccountInfo> onResult, OnError onError) {
  Send("GetAccountInfo", json::object(), true, Typed<AccountInfo>(BackendRecords::ReadAccountInfo, onResult),
       std::move(onError));
}

void BackendClient::GetPlayerProfile(const std::string& playerId, OnResult<PlayerProfile> onResult,
                                     OnError onError) {
  Send("GetPlayerProfile", {{"PlayerId", playerId}}, true,
       Typed<PlayerProfile>(BackendRecords::ReadPlayerProfile, onResult), std::move(onError));
}

void BackendClient::UpdateUserTitleDisplayName(const std::string& displayName, OnResult<std::string> onResult,
                                               OnError onError) {
  Send("UpdateUserTitleDisplayName", {{"DisplayName", displayName}}, true,
       Typed<std::string>(BackendRecords::ReadDisplayName, onResult), std::move(onError));
}

void BackendClient::UpdatePlayerStatistics(const std::vector<StatisticValue>& statistics, OnDone onResult,
                                           OnError onError) {
  // Starts as an explicit array because a default json value is null: with no statistics the
  // request then holds [] instead of null.
  json list = json::array();
  for (const auto& s : statistics) list.push_back({{"StatisticName", s.name}, {"Value", s.value}});
  Send("UpdatePlayerStatistics", {{"Statistics", list}}, true, Done(std::move(onResult)), std::move(onError));
}

void BackendClient::GetLeaderboardAroundPlayer(const std::string& statisticName, int maxResultsCount,
                                               OnResult<LeaderboardResult> onResult, OnError onError) {
  Send("GetLeaderboardAroundPlayer", {{"StatisticName", statisticName}, {"MaxResultsCount", maxResultsCount}},
       true, Typed<LeaderboardResult>(BackendRecords::ReadLeaderboard, onResult), std::move(onError));
}

void BackendClient::GetLeaderboard(const std::string& statisticName, int startPosition, int maxResultsCount,
                                   OnResult<LeaderboardResult> onResult, OnError onError) {
  Send("GetLeaderboard",
       {{"StatisticName", statisticName},
        {"StartPosition", startPosition},
        {"MaxResultsCount", maxResultsCount}},
       true, Typed<LeaderboardResult>(BackendRecords::ReadLeaderboard, onResult), std::move(onError));
}

void BackendClient::GetPlayerStatistics(const std::vector<std::string>& statisticNames,
                                        OnResult<std::vector<StatisticValue>> onResult, OnError onError) {
  Send("GetPlayerStatistics", {{"StatisticNames", statisticNames}}, true,
       Typed<std::vector<StatisticValue>>(BackendRecords::ReadStatistics, onResult), std::move(onError));
}

void BackendClient::GetUserInventory(OnResult<std::vector<InventoryItem>> onResult, OnError onError) {
  Send("GetUserInventory", json::object(), true,
       Typed<std::vector<InventoryItem>>(BackendRecords::ReadInventory, onResult), std::move(onError));
}

}  // namespace sdk
