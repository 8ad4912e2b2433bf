/*
 * Fills the board through a chain of asynchronous requests in which each answer handler starts the
 * next one. ConnectToBackend either goes straight on or waits for the manager's login event, and
 * OnLoginSuccess then uploads the local best or reloads at once. The around-player and top answers
 * share the base class's rows, and _entriesByPosDict remembers which positions the first answer
 * filled so that the second leaves them alone. Scores pass through ToStatistic on the way out and
 * ScoreOf on the way in.
 */
#include "game/online/BackendLeaderboardCloudScript.h"

#include <cmath>
#include <limits>

#include "engine/core/Ref.h"
#include "game/online/BackendManager.h"
#include "game/online/BindAnswer.h"
#include "game/publisher/LogTool.h"
#include "sdk/BackendClient.h"
#include "sdk/Services.h"

using Tarnwick::HighscoreV2::LeaderboardEntry;

namespace {
bool SignedIn() {
  const sdk::BackendClient* client = sdk::Services::Backend();
  return client && client->IsClientLoggedIn();
}
}  // namespace

void BackendLeaderboardCloudScript::Fields(eng::FieldVisitor& v) {
  v("_id", _id);
  v("saveLocally", saveLocally);
  v("_profilePictureBaseUrl", _profilePictureBaseUrl);
}

void BackendLeaderboardCloudScript::Init() {
  // Lowered before connecting, because a player who is already signed in starts the reload from
  // inside ConnectToBackend. With saveLocally the flag stays up, since GetUserScore can fall back
  // on the local best.
  if (!saveLocally) isReady = false;
  ConnectToBackend();
}

void BackendLeaderboardCloudScript::Reload() {
  ReloadLeaderboardAroundPlayer();
}

// 12.9 gives 12, -12.9 gives -12 and 3e9 gives 2147483647. NaN has to be handled first: it fails
// both limit tests and would reach the cast, which is undefined for it.
int BackendLeaderboardCloudScript::ToStatistic(float score) {
  if (std::isnan(score)) return 0;
  // The limits are compared as doubles because a float cannot hold the largest int exactly, while
  // a double holds both limits.
  const double t = std::trunc(static_cast<double>(score));
  if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(t);
}

float BackendLeaderboardCloudScript::ScoreOf(int statValue) const {
  // The service's "no value" (0) and a placeholder that once went up as a score read as no score.
  if (scoreType == TYPE::LOWER_IS_BETTER && (statValue == 0 || statValue == std::numeric_limits<int>::max()))
    return NO_LOWER_SCORE;
  // Floats are exact for whole numbers only up to 16777216, so a statistic of 16777217 reads back
  // as 16777216.
  return static_cast<float>(statValue);
}

void BackendLeaderboardCloudScript::ConnectToBackend() {
  // Without a manager nothing is subscribed, and the board stays unconnected until this is called
  // again.
  if (!BackendManager::HasInstance()) return;
  BackendManager* manager = BackendManager::script();
  if (manager->IsClientLoggedIn()) {
    OnLoginSuccess();
    return;
  }
  // Removing before adding keeps one subscription of each kind even when this runs twice;
  // otherwise a single login would start several reloads.
  manager->onLoginSuccess.Remove(this, &BackendLeaderboardCloudScript::OnLoginSuccess);
  manager->onLoginError.Remove(this, &BackendLeaderboardCloudScript::OnLoginError);
  manager->onLoginSuccess.Add(this, &BackendLeaderboardCloudScript::OnLoginSuccess);
  manager->onLoginError.Add(this, &BackendLeaderboardCloudScript::OnLoginError);
}

// Runs from the login event or directly from ConnectToBackend. The login handlers are dropped so
// that a later login does not start this again. Subscribing to the account info here is early
// enough for a fresh login, because BackendManager raises onLoginSuccess before it requests that
// info.
void BackendLeaderboardCloudScript::OnLoginSuccess() {
  if (BackendManager::HasInstance()) {
    BackendManager* manager = BackendManager::script();
    manager->onLoginSuccess.Remove(this, &BackendLeaderboardCloudScript::OnLoginSuccess);
    manager->onLoginError.Remove(this, &BackendLeaderboardCloudScript::OnLoginError);
    manager->onAccountInfoLoaded.Remove(this, &BackendLeaderboardCloudScript::OnAccountInfoLoaded);
    manager->onAccountInfoLoaded.Add(this, &BackendLeaderboardCloudScript::OnAccountInfoLoaded);
  }
  sdk::BackendClient* client = sdk::Services::Backend();
  const float best = GetLocally();
  // An empty best must not go up: on a lower-is-better board it would be sent as 2147483647.
  if (!saveLocally || IsNoScore(best) || !client) {
    Reload();
    return;
  }
  // The reload waits for the upload's answer, so the rows are requested after the best was
  // written. A failed upload ends in OnRequestError and no reload follows.
  client->UpdatePlayerStatistics(
      {{_id, ToStatistic(best)}},
      BindAnswer(this, &BackendLeaderboardCloudScript::UpdatePlayerStatisticsSuccess),
      BindAnswer(this, &BackendLeaderboardCloudScript::OnRequestError));
}

void BackendLeaderboardCloudScript::UpdatePlayerStatisticsSuccess() {
  Reload();
}

// Both handlers go, so the board stops waiting after a failed login; listening again takes another
// ConnectToBackend.
void BackendLeaderboardCloudScript::OnLoginError() {
  if (!BackendManager::HasInstance()) return;
  BackendManager* manager = BackendManager::script();
  manager->onLoginSuccess.Remove(this, &BackendLeaderboardCloudScript::OnLoginSuccess);
  manager->onLoginError.Remove(this, &BackendLeaderboardCloudScript::OnLoginError);
}

void BackendLeaderboardCloudScript::OnAccountInfoLoaded() {
  if (!BackendManager::HasInstance()) return;
  BackendManager* manager = BackendManager::script();
  manager->onAccountInfoLoaded.Remove(this, &BackendLeaderboardCloudScript::OnAccountInfoLoaded);
  const sdk::AccountInfo& info = manager->GetUserAccountInfo();
  auto profile = GetProfile(info.playerId, true);
  // Without a linked social account the profile keeps the image path it has.
  if (profile && info.HasSocial()) profile->SetImagePath(GetProfileUrl(info.socialId));
}

// Adds the slash only when it is missing: base "pics" and id "42" give
// "pics/42/picture?type=normal". An empty base gets no leading slash.
std::string BackendLeaderboardCloudScript::GetProfileUrl(const std::string& socialId) const {
  std::string base = _profilePictureBaseUrl;
  if (!base.empty() && base.back() != '/') base += '/';
  return base + socialId + "/picture?type=normal";
}

void BackendLeaderboardCloudScript::ReloadLeaderboardAroundPlayer() {
  sdk::BackendClient* client = sdk::Services::Backend();
  if (!client || !client->IsClientLoggedIn()) return;
  client->GetLeaderboardAroundPlayer(
      id, AROUND_PLAYER_ROWS, BindAnswer(this, &BackendLeaderboardCloudScript::OnGetLeaderboardAroundPlayer),
      BindAnswer(this, &BackendLeaderboardCloudScript::OnRequestError));
}

// Score and position are overwritten each time, but an empty name or picture in the answer leaves
// the profile as it was, since other boards share it.
void BackendLeaderboardCloudScript::TakeRow(LeaderboardEntry& entry, const sdk::LeaderboardRow& row) {
  entry.score = ScoreOf(row.statValue);
  entry.position = row.position;
  if (!entry.profile) return;
  if (!row.displayName.empty()) entry.profile->SetUsername(row.displayName);
  if (!row.avatarUrl.empty()) entry.profile->SetImagePath(row.avatarUrl);
}

void BackendLeaderboardCloudScript::OnGetLeaderboardAroundPlayer(const sdk::LeaderboardResult& result) {
  // Rows are cleared when the answer arrives, not when it is requested, so the old ones stay
  // visible meanwhile and survive a failed request. The position map must be emptied with them, or
  // stale positions would keep top rows out.
  FlushEntries();
  _entriesByPosDict.clear();
  _resetTime = result.nextReset.value_or(0);
  for (const sdk::LeaderboardRow& row : result.rows) {
    auto entry = GetEntry(row.playerId, true, true);
    if (!entry) continue;
    TakeRow(*entry, row);
    _entriesByPosDict[row.position] = entry;
  }
  // Lifts the local best to the service's value when that is better. Without a row of the player's
  // own, GetUserScore returns the local best itself, which cannot beat itself, so nothing is
  // written.
  if (saveLocally) SaveLocally(GetUserScore());
  ReloadTopScore();
}

void BackendLeaderboardCloudScript::ReloadTopScore() {
  sdk::BackendClient* client = sdk::Services::Backend();
  if (!client || !client->IsClientLoggedIn()) return;
  client->GetLeaderboard(id, 0, TOP_ROWS, BindAnswer(this, &BackendLeaderboardCloudScript::OnGetLeaderboard),
                         BindAnswer(this, &BackendLeaderboardCloudScript::OnRequestError));
}

void BackendLeaderboardCloudScript::OnGetLeaderboard(const sdk::LeaderboardResult& result) {
  // Walked backwards because each new row is put first. With the player's rows at positions 7 to
  // 17, the top rows 9 to 7 are skipped and 6 down to 0 are put in front, which leaves 0 to 17 in
  // order.
  for (auto row = result.rows.rbegin(); row != result.rows.rend(); ++row) {
    if (_entriesByPosDict.count(row->position)) continue;
    if (auto entry = GetEntry(row->playerId, true, false)) TakeRow(*entry, *row);
  }
  LoadUserHighscore();
}

void BackendLeaderboardCloudScript::LoadUserHighscore() {
  sdk::BackendClient* client = sdk::Services::Backend();
  if (!client) return;
  client->GetPlayerStatistics({_id},
                              BindAnswer(this, &BackendLeaderboardCloudScript::GetPlayerStatisticsSuccess),
                              BindAnswer(this, &BackendLeaderboardCloudScript::OnRequestError));
}

void BackendLeaderboardCloudScript::GetPlayerStatisticsSuccess(
    const std::vector<sdk::StatisticValue>& statistics) {
  // Only the statistic asked for counts: another one in the answer says nothing about this board.
  const sdk::StatisticValue* own = nullptr;
  for (const auto& s : statistics)
    if (s.name == _id) {
      own = &s;
      break;
    }
  // Without the statistic the user's row and the local best keep their values, yet the reload
  // still counts as finished.
  if (own) {
    if (auto user = GetUserEntry()) user->score = ScoreOf(own->value);
    if (saveLocally) SaveLocally(GetUserScore());
  }
  LeaderboardReloadDone();
}

std::shared_ptr<LeaderboardEntry> BackendLeaderboardCloudScript::GetUserEntry() {
  if (!BackendManager::HasInstance()) return nullptr;
  // Only looks the row up: asking for the user's entry must not add one to the board.
  return GetEntry(BackendManager::script()->GetBackendId(), false, true);
}

float BackendLeaderboardCloudScript::GetUserScore() {
  if (auto user = GetUserEntry()) return user->score;
  if (saveLocally) return GetLocally();
  return EmptyScore();
}

// Without a loaded row for the player nothing is sent or raised; with saveLocally the score is
// still kept, and OnLoginSuccess uploads the local best. The row takes the score before
// NewHighscore, so listeners read the new value, while its position stays until the next reload.
void BackendLeaderboardCloudScript::SetUserScore(float score) {
  if (IsNoScore(score)) return;  // never shown, stored or sent as a score
  auto user = GetUserEntry();
  if (user && IsBetter(score, user->score)) {
    user->score = score;
    NewHighscore();
    if (SignedIn())
      sdk::Services::Backend()->UpdatePlayerStatistics(
          {{_id, ToStatistic(score)}}, [] {},
          BindAnswer(this, &BackendLeaderboardCloudScript::OnRequestError));
  }
  if (saveLocally) SaveLocally(score);
}

std::string BackendLeaderboardCloudScript::GetTimeToNextReset() {
  return GetTimeToNextResetAt(std::time(nullptr));
}

// With 93784 seconds left, which is one day, 2 hours, 3 minutes and 4 seconds, the text is "2h 3m
// 4s".
std::string BackendLeaderboardCloudScript::GetTimeToNextResetAt(std::time_t nowUtc) const {
  if (_resetTime == 0) return {};
  const long long span =
      std::max<long long>(0, static_cast<long long>(_resetTime) - static_cast<long long>(nowUtc));
  const long long hours = (span / 3600) % 24;
  const long long minutes = (span / 60) % 60;
  const long long seconds = span % 60;
  return std::to_string(hours) + "h " + std::to_string(minutes) + "m " + std::to_string(seconds) + "s";
}

// Does not call LeaderboardReloadDone, so a board that was not ready stays so and listeners of
// LeaderboardReloaded hear nothing.
void BackendLeaderboardCloudScript::OnRequestError(const sdk::BackendError& error) {
  LogTool::Log("OnRequestError();", __FILE__, "OnRequestError");
  LogTool::Log("error.ErrorMessage : " + error.errorMessage, __FILE__, "OnRequestError");
}
