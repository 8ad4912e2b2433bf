#pragma once
// The leaderboard kept on the backend service as a player statistic. Its connection starts once,
// at Init: it waits for the backend sign-in, then (with saveLocally) uploads the local best, and
// reloads. A reload is a chain: the rows around the player (11), the top rows (10), the player's own
// statistic; each step's error logs and ends the chain, keeping what the finished steps wrote.
// Only a complete chain marks the board ready and raises LeaderboardReloaded. Row order: the top
// rows not around the player (rising position), then the around-player rows in answer order.
// `id` names the statistic that is read (rows) and the local-best key; `_id` the statistic that is
// written and read back as the player's own value. Overlapping reloads are allowed: each
// around-player answer rebuilds the rows. Late answers after the asset is gone are dropped.
//
// A "no score" is never sent as a score: without a local best nothing is uploaded at sign-in; on a
// lower-is-better board a statistic of 0 (the service's "no value") reads as no score.
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "game/online/AbstractLeaderboard.h"
#include "sdk/BackendRecords.h"

namespace sdk {
struct BackendError;
}

class BackendLeaderboardCloudScript : public Tarnwick::HighscoreV2::AbstractLeaderboard {
  ENG_TYPE(BackendLeaderboardCloudScript, Tarnwick::HighscoreV2::AbstractLeaderboard)

  static constexpr int AROUND_PLAYER_ROWS = 11;
  static constexpr int TOP_ROWS = 10;

  std::string _id;
  std::time_t _resetTime = 0;  // UTC; 0 until an around-player answer gave one
  bool saveLocally = false;
  // The social network's picture service (a setting): GetProfileUrl appends the account id and
  // "/picture?type=normal".
  std::string _profilePictureBaseUrl;

  void Fields(eng::FieldVisitor& v);

  // Without saveLocally the board is not ready until its first complete reload.
  void Init() override;
  void Reload() override;
  void SetUserScore(float score) override;
  float GetUserScore() override;
  std::shared_ptr<Tarnwick::HighscoreV2::LeaderboardEntry> GetUserEntry() override;
  // "{h}h {m}m {s}s" until the reset (hours 0-23; whole days are not shown; a past reset shows
  // 0h 0m 0s); empty before the first around-player answer.
  std::string GetTimeToNextReset() override;
  std::string GetTimeToNextResetAt(std::time_t nowUtc) const;

  void ConnectToBackend();
  void OnLoginSuccess();
  void OnLoginError();
  void OnAccountInfoLoaded();
  void ReloadLeaderboardAroundPlayer();
  void OnGetLeaderboardAroundPlayer(const sdk::LeaderboardResult& result);
  void ReloadTopScore();
  void OnGetLeaderboard(const sdk::LeaderboardResult& result);
  void LoadUserHighscore();
  void GetPlayerStatisticsSuccess(const std::vector<sdk::StatisticValue>& statistics);
  void UpdatePlayerStatisticsSuccess();
  void SendSuccess() {}
  std::string GetProfileUrl(const std::string& socialId) const;
  void OnRequestError(const sdk::BackendError& error);

  // A score as the service's 32-bit statistic: truncated toward zero, saturating, NaN as 0.
  static int ToStatistic(float score);
  const std::map<int, std::shared_ptr<Tarnwick::HighscoreV2::LeaderboardEntry>>& EntriesByPosition() const {
    return _entriesByPosDict;
  }

 private:
  float ScoreOf(int statValue) const;
  void TakeRow(Tarnwick::HighscoreV2::LeaderboardEntry& entry, const sdk::LeaderboardRow& row);
  std::map<int, std::shared_ptr<Tarnwick::HighscoreV2::LeaderboardEntry>> _entriesByPosDict;
};
