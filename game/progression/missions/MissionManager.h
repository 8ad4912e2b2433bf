#pragma once
// The daily mission manager: lives for the whole run, owns the active mission, checks every 5 s
// whether it has expired (24 h after its start date: the first local midnight after the day it
// started; the first check runs at once) and grants the day reward of a completed mission.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/framework/managers/ManagerInstance.h"

#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionData.h"

class MissionManager : public ManagerInstance<MissionManager> {
  ENG_TYPE(MissionManager, ManagerInstance<MissionManager>)

  static constexpr float TICK_SECONDS = 5;

  MissionData* missionData = nullptr;
  Mission* activeMission = nullptr;
  eng::Event<> NewMission;
  void Fields(eng::FieldVisitor& v) { v("missionData", missionData); }

  // Loads the saved mission, activates it unless it is completed or rewarded, starts the ticks.
  void InitManager() override;
  Mission* GetActiveMission() const { return activeMission; }
  // Grants the active mission's day reward (see the two-argument form).
  void CompleteMission(int multiplier);
  // Grants `mission`'s day reward once: nothing for no mission, one not completed, or one already
  // rewarded. The mission-complete screen passes the mission it shows, which a midnight may have
  // replaced as the active one meanwhile. Marks it rewarded, deactivates it, claims the reward of
  // the current day with the multiplier, grows the streak on the day's first completion and
  // stores today as the last completion.
  void CompleteMission(int multiplier, Mission* mission);
  // A new mission now (after a video unlock): the next one, activated; the streak is untouched.
  void OpenUpNewMission();
  // The active mission ended with its day: the streak falls to 0 when the last completion lies
  // more than a day back; the next mission starts.
  void MissionExpired();
  // The expiry check of one tick.
  void Tick();

 private:
  eng::Routine TickRoutine();
  void StartNext();
};
