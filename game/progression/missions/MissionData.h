#pragma once
// The daily mission list and the day streak. One mission runs at a time, from the local midnight of
// the day it started until the next local midnight; then the next mission of the list (round) takes
// its place. Completing a mission earns the reward of the streak's current day: the first day of a
// streak the first reward, the n-th consecutive day the n-th, the last repeating.
//
// Stored under "missions_": "active" (the current mission's id), "mission_start_date" and
// "last_complete_date" (local midnight, in the invariant date text of eng::DateText as the other
// timers keep their dates; dates written in the older general form are still read) and
// "retention_days" (the streak). A date text that cannot be read counts as not stored. Time comes
// from PersistentTimers::Now, so tests move the clock.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Asset.h"
#include "engine/core/Event.h"

#include "game/progression/missions/Mission.h"
#include "game/progression/rewards/Reward.h"

class MissionData : public eng::Asset, public eng::ContentValidated {
  ENG_TYPE(MissionData, eng::Asset)

  using TimePoint = std::chrono::system_clock::time_point;
  static constexpr const char* ACTIVE_KEY = "active";
  static constexpr const char* START_DATE_KEY = "mission_start_date";
  static constexpr const char* LAST_COMPLETE_KEY = "last_complete_date";
  static constexpr const char* RETENTION_DAYS_KEY = "retention_days";
  static constexpr int NO_COMPLETION_DAYS = 10000;

  std::vector<Mission*> missions;  // in play order
  std::vector<Reward*> rewards;    // one per streak day
  int aDayInSeconds = 86400;
  // Raised whenever the start date or the streak is written.
  eng::Event<> NewRetentionDays;
  void Fields(eng::FieldVisitor& v) {
    v("missions", missions);
    v("rewards", rewards);
  }
  // At least one mission and one reward; every mission with a distinct, non-empty id.
  void ValidateContent(eng::ContentIssues& issues) override;

  std::string SavedMissionId();
  void SetSavedMissionId(const std::string& id);
  // Stores today's midnight first when nothing readable is stored.
  std::string MissionStartDate();
  void SetMissionStartDate(const std::string& date);
  std::string LastCompleteDate();
  void SetLastCompleteDate(const std::string& date);
  int RetentionDays();
  void SetRetentionDays(int days);

  const std::vector<Reward*>& GetRewards() const { return rewards; }
  // 10000 without a readable last completion; else whole days from it to now, truncated toward
  // zero (negative when the clock was set back before it).
  int DaysSinceLastComplete();
  bool HasCompletedAMissionToday() { return DaysSinceLastComplete() == 0; }
  // The streak, less the day already counted when a mission was completed today; never below 0.
  int GetRetentionDays();
  // The reward of the streak's current day: index GetRetentionDays(), held to the list (a streak
  // reset to 0 with a completion "today" after the clock was set back still names the first).
  // nullptr for an empty list.
  Reward* GetRewardForCurrentDay();
  // Whole seconds from the start date to now, truncated toward zero.
  long long GetSecondsSinceStart();
  float GetHoursSinceStart() { return static_cast<float>(GetSecondsSinceStart()) / 3600.0f; }
  // "{h}h {m}m {s}s" of the time left of the day (days dropped), held to 0 .. one second less than
  // a day (the clock set back before the start date shows "23h 59m 59s").
  std::string GetTimeToExpire();
  TimePoint GetTodayAsRoundedDate();
  std::string GetTodayAsRoundedDateAsString();

  // The saved mission (stored as the first one when none or an unknown id is stored).
  Mission* LoadSavedMission();
  // The next mission in the list (round), its progress cleared, started today.
  Mission* GotoNextMission();
  Mission* GetMissionFromId(const std::string& id);
  int GetIndexOfMissionWithId(const std::string& id);
  void ClearData();

 private:
  // The parsed date text through the one-entry cache; empty when it cannot be read.
  std::optional<TimePoint> Parse(const std::string& text);
  std::string _lastParsedText = "not_set";
  std::optional<TimePoint> _lastParsed;
};
