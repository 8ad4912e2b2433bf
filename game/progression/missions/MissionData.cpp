/*
 * Keeps the daily mission's state in the preferences and derives the streak, the day's reward and
 * the remaining time from it. Dates are stored as text and read back through Parse, and
 * differences are taken against PersistentTimers::Now. LoadSavedMission restores the current
 * mission and GotoNextMission moves the stored id and start date on together. Some getters write:
 * MissionStartDate and LoadSavedMission replace a stored value they cannot use.
 */
#include "game/progression/missions/MissionData.h"

#include <ctime>
#include <set>

#include "engine/storage/DateText.h"
#include "engine/storage/Prefs.h"
#include "game/economy/PersistentTimers.h"
#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionObjective.h"

namespace {
std::string Key(const char* name) {
  return std::string(MissionObjective::SAVE_PREFIX) + name;
}
}  // namespace

void MissionData::ValidateContent(eng::ContentIssues& issues) {
  if (missions.empty()) issues.Report("missions", "expected at least one mission");
  if (rewards.empty()) issues.Report("rewards", "expected at least one day reward");
  std::set<std::string> ids;
  for (size_t i = 0; i < missions.size(); ++i) {
    const std::string field = "missions/" + std::to_string(i);
    if (!missions[i]) {
      issues.Report(field, "expected a mission; the entry is not set");
    } else if (missions[i]->id.empty()) {
      issues.Report(field, "expected a mission with an id; its progress is stored under it");
    } else if (!ids.insert(missions[i]->id).second) {
      // Lookups by id return the first match. With the ids a, b, a, c the third entry would be
      // stored as "a", found again at index 0 and followed by b, so c would not be reached.
      issues.Report(field, "expected a distinct mission id; " + missions[i]->id + " is used twice");
    }
  }
  for (size_t i = 0; i < rewards.size(); ++i)
    if (!rewards[i]) issues.Report("rewards/" + std::to_string(i), "expected a reward; the entry is not set");
}

std::string MissionData::SavedMissionId() {
  return eng::Prefs::GetString(Key(ACTIVE_KEY), "");
}

void MissionData::SetSavedMissionId(const std::string& id) {
  eng::Prefs::SetString(Key(ACTIVE_KEY), id);
}

std::string MissionData::MissionStartDate() {
  const std::string stored = eng::Prefs::GetString(Key(START_DATE_KEY), "");
  if (!stored.empty() && Parse(stored)) return stored;
  // A missing or unreadable date is replaced by today's midnight, which also raises
  // NewRetentionDays from within this getter. The new text is stored before the event, so a
  // listener that asks for the start date reads it back.
  SetMissionStartDate(GetTodayAsRoundedDateAsString());
  return eng::Prefs::GetString(Key(START_DATE_KEY), "");
}

void MissionData::SetMissionStartDate(const std::string& date) {
  eng::Prefs::SetString(Key(START_DATE_KEY), date);
  NewRetentionDays.Invoke();
}

std::string MissionData::LastCompleteDate() {
  return eng::Prefs::GetString(Key(LAST_COMPLETE_KEY), "");
}

void MissionData::SetLastCompleteDate(const std::string& date) {
  eng::Prefs::SetString(Key(LAST_COMPLETE_KEY), date);
}

int MissionData::RetentionDays() {
  return eng::Prefs::GetInt(Key(RETENTION_DAYS_KEY), 0);
}

void MissionData::SetRetentionDays(int days) {
  eng::Prefs::SetInt(Key(RETENTION_DAYS_KEY), days);
  NewRetentionDays.Invoke();
}

std::optional<MissionData::TimePoint> MissionData::Parse(const std::string& text) {
  // The last text and its result are kept, including a failed parse, so asking repeatedly for the
  // same date parses it once. Two different dates asked for in turn replace each other here.
  if (text != _lastParsedText) {
    _lastParsedText = text;
    _lastParsed = eng::DateText::Parse(text);
  }
  return _lastParsed;
}

int MissionData::DaysSinceLastComplete() {
  const std::string text = LastCompleteDate();
  const std::optional<TimePoint> last = text.empty() ? std::nullopt : Parse(text);
  if (!last) return NO_COMPLETION_DAYS;
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(PersistentTimers::Now() - *last).count();
  // The stored date is a midnight, so the quotient counts day steps: 30 hours after it gives 1.
  // Ten hours before it gives 0, which HasCompletedAMissionToday takes as today.
  return static_cast<int>(seconds / 86400);  // truncated toward zero
}

int MissionData::GetRetentionDays() {
  // Keeps the current day's index the same before and after completing. With a stored streak of 2
  // and nothing completed today the index is 2; completing raises the streak to 3, and 3 - 1 is 2
  // again.
  const int days = RetentionDays() - (HasCompletedAMissionToday() ? 1 : 0);
  return days < 0 ? 0 : days;
}

Reward* MissionData::GetRewardForCurrentDay() {
  if (rewards.empty()) return nullptr;
  const int last = static_cast<int>(rewards.size()) - 1;
  const int index = GetRetentionDays();
  // With 7 rewards, index 9 is held to 6, the last one. The result is null when that entry is not
  // set.
  return rewards[static_cast<size_t>(index > last ? last : index)];
}

long long MissionData::GetSecondsSinceStart() {
  const std::optional<TimePoint> start = Parse(MissionStartDate());
  if (!start) return 0;
  return std::chrono::duration_cast<std::chrono::seconds>(PersistentTimers::Now() - *start).count();
}

std::string MissionData::GetTimeToExpire() {
  long long left = static_cast<long long>(aDayInSeconds) - GetSecondsSinceStart();
  // At the very start 86400 seconds are left, which the % 24 below would show as 0 hours; the cap
  // turns this into 23h 59m 59s. After 3661 seconds, 82739 are left, shown as 22h 58m 59s.
  if (left > aDayInSeconds - 1) left = aDayInSeconds - 1;
  if (left < 0) left = 0;
  const long long hours = (left / 3600) % 24;
  const long long minutes = (left / 60) % 60;
  const long long seconds = left % 60;
  return std::to_string(hours) + "h " + std::to_string(minutes) + "m " + std::to_string(seconds) + "s";
}

MissionData::TimePoint MissionData::GetTodayAsRoundedDate() {
  const std::time_t now = std::chrono::system_clock::to_time_t(PersistentTimers::Now());
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_hour = 0;
  local.tm_min = 0;
  local.tm_sec = 0;
  // A negative value lets mktime work out whether daylight saving time applies at midnight, which
  // can differ from the current hour on the day of a change.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::string MissionData::GetTodayAsRoundedDateAsString() {
  return eng::DateText::Format(GetTodayAsRoundedDate());
}

Mission* MissionData::LoadSavedMission() {
  if (missions.empty()) return nullptr;
  if (SavedMissionId().empty()) SetSavedMissionId(missions.front() ? missions.front()->id : std::string());
  Mission* mission = GetMissionFromId(SavedMissionId());
  if (!mission) {
    // The stored id belongs to no mission in the list, for example after the content changed, so
    // the list starts over and the stored id is corrected.
    mission = missions.front();
    SetSavedMissionId(mission ? mission->id : std::string());
  }
  return mission;
}

Mission* MissionData::GotoNextMission() {
  if (missions.empty()) return nullptr;
  const int i = GetIndexOfMissionWithId(SavedMissionId());
  // Wraps around at the end: with 3 missions index 1 leads to 2, and 2 leads to 0. An unknown id
  // counts as index 0, and a list of one mission repeats it.
  const int next = i + 1 > static_cast<int>(missions.size()) - 1 ? 0 : i + 1;
  Mission* mission = missions[static_cast<size_t>(next)];
  // The list comes round again, so the mission may still hold the progress and rewarded flag of
  // its previous turn; without clearing them it would start out completed.
  if (mission) mission->ClearProgress();
  SetSavedMissionId(mission ? mission->id : std::string());
  // Written after the id, so listeners of NewRetentionDays already find the new mission stored.
  SetMissionStartDate(GetTodayAsRoundedDateAsString());
  return GetMissionFromId(SavedMissionId());
}

Mission* MissionData::GetMissionFromId(const std::string& id) {
  for (Mission* mission : missions)
    if (mission && mission->id == id) return mission;
  return nullptr;
}

int MissionData::GetIndexOfMissionWithId(const std::string& id) {
  for (size_t i = 0; i < missions.size(); ++i)
    if (missions[i] && missions[i]->id == id) return static_cast<int>(i);
  return 0;
}

void MissionData::ClearData() {
  // An empty start date counts as not stored, so the next MissionStartDate call begins a new day.
  SetMissionStartDate("");
  SetLastCompleteDate("");
  SetSavedMissionId("");
  SetRetentionDays(0);
  for (Mission* mission : missions)
    if (mission) mission->ClearProgress();
}
