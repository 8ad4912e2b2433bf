#pragma once
// A leaderboard: a data asset shared for the whole run, with the loaded rows and the player's
// local best under "highscore_" + id in the local preferences. Callers reach a board through
// NativeLeaderboard. The best row is always last in worst-to-best order; "better" is a higher score
// on a HIGHER_IS_BETTER board and a lower one on a LOWER_IS_BETTER board, whose "no score" value is
// the largest float (a stored 0 there also reads as no score). Main thread only.
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "game/online/LeaderboardEntry.h"
#include "game/online/LeaderboardProfile.h"
#include "game/online/ScoreFormatter.h"

namespace Tarnwick::HighscoreV2 {

class AbstractLeaderboard : public eng::Asset {
  ENG_TYPE_NS(AbstractLeaderboard, eng::Asset, "Tarnwick.HighscoreV2")

  enum class TYPE { HIGHER_IS_BETTER = 0, LOWER_IS_BETTER = 1 };
  static constexpr const char* SAVE_PREFIX = "highscore_";
  static constexpr float NO_LOWER_SCORE = std::numeric_limits<float>::max();

  // Raised by Refresh before the reload starts.
  eng::Event<> LeaderboardRefresh;
  // Raised when a reload has finished (LeaderboardReloadDone).
  eng::Event<> LeaderboardReloaded;
  // Raised by a board when the user's loaded row is beaten.
  eng::Event<> NewHighscore;

  std::string id = "name";
  TYPE scoreType = TYPE::HIGHER_IS_BETTER;
  ScoreFormatter* formatter = nullptr;
  float _lastRefreshTime = 0;  // real seconds since start-up at the last Refresh
  bool isReady = true;

  void Fields(eng::FieldVisitor& v);

  // Called once, by NativeLeaderboard when it first picks the board.
  virtual void Init() = 0;
  virtual void Reload() = 0;
  virtual void ShowLeaderboard() {}
  virtual void SetUserScore(float score) = 0;
  virtual float GetUserScore() = 0;
  // The signed-in player's row; null when there is none.
  virtual std::shared_ptr<LeaderboardEntry> GetUserEntry() { return nullptr; }
  virtual std::string GetTimeToNextReset() { return {}; }

  void Refresh();
  void LeaderboardReloadDone();
  bool IsReady() const { return isReady; }
  const std::string& GetId() const { return id; }
  ScoreFormatter* GetFormatter() const { return formatter; }
  float TimeSinceLastRefresh() const;
  std::string GetWellFormattedUserScore();
  bool HasUserScore();

  // `score` beats `than` by this board's rule.
  bool IsBetter(float score, float than) const;
  // The board's "no score" value: 0, or the largest float on a lower-is-better board.
  float EmptyScore() const { return scoreType == TYPE::LOWER_IS_BETTER ? NO_LOWER_SCORE : 0.0f; }
  // True for a value that stands for "no score" and is never shown or sent as one: NaN, the board's
  // empty score, and on a lower-is-better board anything at or above the largest 32-bit statistic
  // (what an empty best becomes once it went through the service).
  bool IsNoScore(float score) const;
  // Writes the local best when `score` beats it; true when written. A "no score" value or NaN is
  // never written, so a stored best cannot be wiped by one.
  bool SaveLocally(float score);
  float GetLocally() const;
  std::string GetFullLocalSaveId() const { return SAVE_PREFIX + id; }

  // Null for an empty id; the existing row unchanged; else, with createOneIfNull, a new row
  // (position -1) appended (push) or put first.
  std::shared_ptr<LeaderboardEntry> GetEntry(const std::string& playerId, bool createOneIfNull, bool push);
  // The cached profile of the player (shared by every board of this run); created when missing and
  // createOneIfNull, else null.
  static std::shared_ptr<LeaderboardProfile> GetProfile(const std::string& playerId, bool createOneIfNull);
  void FlushEntries();
  int GetNumberOfEntries() const { return static_cast<int>(_entries.size()); }
  const std::vector<std::shared_ptr<LeaderboardEntry>>& GetEntries() const { return _entries; }
  std::vector<std::shared_ptr<LeaderboardEntry>> GetEntriesWithProfileImage() const;
  // Sorts the rows in place, worst to best, and returns them.
  const std::vector<std::shared_ptr<LeaderboardEntry>>& GetEntriesSortedByScore();
  // The first row, worst to best, whose score beats `score`; null when none.
  std::shared_ptr<LeaderboardEntry> GetNextScoreToBeat(float score);
  // Ignored for an empty id; else the player's row (appended when missing) takes the score and
  // the rows are sorted worst to best.
  void MergeInAScore(const std::string& playerId, float score);
  void PrintEntries();
  // A uniformly random row; null when there are none.
  std::shared_ptr<LeaderboardEntry> GetRandomEntry() const;

 protected:
  std::vector<std::shared_ptr<LeaderboardEntry>> _entries;
  std::map<std::string, std::shared_ptr<LeaderboardEntry>> _entriesByIdDict;
};

}  // namespace Tarnwick::HighscoreV2

ENG_ENUM(Tarnwick::HighscoreV2::AbstractLeaderboard::TYPE, {"HIGHER_IS_BETTER", 0}, {"LOWER_IS_BETTER", 1})
