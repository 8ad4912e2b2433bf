/*
 * Keeps a score board in memory as a list for order and a map by player id for lookup, both
 * holding the same entry objects, while profiles come from a separate cache. Sorting, the local
 * best and the next score to beat go through IsBetter, so they follow the board's direction. The
 * local best lives in Prefs, where a lower-is-better board reads 0 as no score.
 */
#include "game/online/AbstractLeaderboard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "game/framework/RunScoped.h"
#include "game/framework/utils/TextCulture.h"

namespace Tarnwick::HighscoreV2 {
namespace {
struct ProfileCache {
  std::map<std::string, std::shared_ptr<LeaderboardProfile>> profiles;
};
// One cache for all boards, so entries of the same player on different boards share one profile
// object.
ProfileCache& Profiles() {
  static RunScoped<ProfileCache> cache;
  return cache.Get();
}
}  // namespace

void AbstractLeaderboard::Fields(eng::FieldVisitor& v) {
  v("id", id);
  v("scoreType", scoreType);
  v("formatter", formatter);
}

void AbstractLeaderboard::Refresh() {
  LeaderboardRefresh();
  _lastRefreshTime = eng::Time::realtimeSinceStartup();
  Reload();
}

void AbstractLeaderboard::LeaderboardReloadDone() {
  isReady = true;
  LeaderboardReloaded();
}

float AbstractLeaderboard::TimeSinceLastRefresh() const {
  return eng::Time::realtimeSinceStartup() - _lastRefreshTime;
}

std::string AbstractLeaderboard::GetWellFormattedUserScore() {
  const float score = GetUserScore();
  // A lower-is-better board without a best shows a dash, never its placeholder value.
  if (scoreType == TYPE::LOWER_IS_BETTER && IsNoScore(score)) return "-";
  return formatter ? formatter->GetWellFormatted(score) : TextCulture::FormatGeneral(score);
}

// NaN needs its own test because it equals nothing, itself included. Compared as double, the limit
// stays exactly 2147483647, which float cannot hold: 2147483648 is no score, while the next float
// below, 2147483520, still is one.
bool AbstractLeaderboard::IsNoScore(float score) const {
  if (std::isnan(score) || score == EmptyScore()) return true;
  return scoreType == TYPE::LOWER_IS_BETTER && static_cast<double>(score) >= static_cast<double>(INT32_MAX);
}

bool AbstractLeaderboard::HasUserScore() {
  return GetUserScore() != EmptyScore();
}

// Strict in both directions, so a tie is not better: SaveLocally does not rewrite an equal best,
// and the stable sort keeps tied entries in order.
bool AbstractLeaderboard::IsBetter(float score, float than) const {
  switch (scoreType) {
    case TYPE::HIGHER_IS_BETTER:
      return score > than;
    case TYPE::LOWER_IS_BETTER:
      return score < than;
  }
  return false;
}

// With 42.5 stored on a lower-is-better board, 40 is saved and 45 refused. On a higher-is-better
// board a missing best reads as 0, so a first score of 0 or less is refused.
bool AbstractLeaderboard::SaveLocally(float score) {
  if (IsNoScore(score) ||
      (scoreType != TYPE::HIGHER_IS_BETTER && scoreType != TYPE::LOWER_IS_BETTER))
    return false;
  if (scoreType == TYPE::LOWER_IS_BETTER && score == 0.0f) return false;  // 0 is read as no score
  if (!IsBetter(score, GetLocally())) return false;
  return eng::Prefs::SetFloat(GetFullLocalSaveId(), score);
}

// A missing value reads as 0, which no positive score could beat when lower is better, so the
// placeholder is returned for it.
float AbstractLeaderboard::GetLocally() const {
  const float stored = eng::Prefs::GetFloat(GetFullLocalSaveId(), 0.0f);
  if (scoreType == TYPE::LOWER_IS_BETTER && stored == 0.0f) return NO_LOWER_SCORE;
  return stored;
}

// A new entry goes into both the map and the list, which must stay in step. push chooses the end
// or the front of the list for a new entry, neither being its sorted place; for a known player it
// has no effect.
std::shared_ptr<LeaderboardEntry> AbstractLeaderboard::GetEntry(const std::string& playerId,
                                                                bool createOneIfNull, bool push) {
  if (playerId.empty()) return nullptr;
  if (auto it = _entriesByIdDict.find(playerId); it != _entriesByIdDict.end()) return it->second;
  if (!createOneIfNull) return nullptr;
  auto entry = std::make_shared<LeaderboardEntry>(GetProfile(playerId, true), formatter);
  _entriesByIdDict[playerId] = entry;
  if (push)
    _entries.push_back(entry);
  else
    _entries.insert(_entries.begin(), entry);
  return entry;
}

std::shared_ptr<LeaderboardProfile> AbstractLeaderboard::GetProfile(const std::string& playerId,
                                                                    bool createOneIfNull) {
  auto& profiles = Profiles().profiles;
  if (auto it = profiles.find(playerId); it != profiles.end()) return it->second;
  if (!createOneIfNull) return nullptr;
  auto profile = std::make_shared<LeaderboardProfile>(playerId);
  profiles[playerId] = profile;
  return profile;
}

// Profiles stay in the shared cache, and entries already handed out live on through their shared
// pointers.
void AbstractLeaderboard::FlushEntries() {
  _entries.clear();
  _entriesByIdDict.clear();
}

std::vector<std::shared_ptr<LeaderboardEntry>> AbstractLeaderboard::GetEntriesWithProfileImage() const {
  std::vector<std::shared_ptr<LeaderboardEntry>> out;
  for (const auto& e : _entries)
    if (e->profile && e->profile->HasSprite()) out.push_back(e);
  return out;
}

// Sorts the stored list itself, worst first: 10, 30, 20 becomes 10, 20, 30 when higher is better
// and 30, 20, 10 when lower is. The returned reference shows later changes to the list.
const std::vector<std::shared_ptr<LeaderboardEntry>>& AbstractLeaderboard::GetEntriesSortedByScore() {
  std::stable_sort(_entries.begin(), _entries.end(),
                   [this](const auto& a, const auto& b) { return IsBetter(b->score, a->score); });
  return _entries;
}

// Because the list runs from worst to best, the first better entry is the nearest one: with 10,
// 20, 30 and higher being better, 15 gives 20 and 30 gives nullptr.
std::shared_ptr<LeaderboardEntry> AbstractLeaderboard::GetNextScoreToBeat(float score) {
  for (const auto& e : GetEntriesSortedByScore())
    if (IsBetter(e->score, score)) return e;
  return nullptr;
}

// Overwrites the player's score even when the new one is worse.
void AbstractLeaderboard::MergeInAScore(const std::string& playerId, float score) {
  if (playerId.empty()) return;
  GetEntry(playerId, true, true)->score = score;
  GetEntriesSortedByScore();
}

void AbstractLeaderboard::PrintEntries() {
  for (const auto& e : GetEntriesSortedByScore())
    eng::Debug::Log(std::to_string(e->position) + ". " + (e->profile ? e->profile->GetUsername() : "") +
                    " / " + TextCulture::FormatGeneral(e->score));
}

std::shared_ptr<LeaderboardEntry> AbstractLeaderboard::GetRandomEntry() const {
  if (_entries.empty()) return nullptr;
  return _entries[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(_entries.size())))];
}

}  // namespace Tarnwick::HighscoreV2
