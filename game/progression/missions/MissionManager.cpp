/*
 * Runs the daily cycle: restores the saved mission, replaces it when its day is over and pays out
 * its reward. Expiry and early unlocking both deactivate the old mission and go through StartNext,
 * which activates the next one before raising NewMission. MissionData holds the stored state; the
 * active mission pointer lives here.
 */
#include "game/progression/missions/MissionManager.h"

#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionData.h"
#include "game/progression/rewards/Reward.h"

void MissionManager::InitManager() {
  ManagerInstance<MissionManager>::InitManager();
  if (!missionData) {
    LogError("no mission data: no daily missions");
    return;
  }
  activeMission = missionData->LoadSavedMission();
  // A completed but unrewarded mission stays inactive, yet CompleteMission can still pay it out,
  // since that does not ask whether it is active.
  if (activeMission && !activeMission->IsCompleted() && !activeMission->WasRewarded()) activeMission->Activate();
  StartRoutine(TickRoutine());
}

eng::Routine MissionManager::TickRoutine() {
  while (true) {
    Tick();
    co_await eng::WaitSeconds(TICK_SECONDS);
  }
}

void MissionManager::Tick() {
  // Whole hours are compared: 86399 seconds give 23 and the mission stays, 86400 give 24 and it
  // expires.
  if (missionData && missionData->GetSecondsSinceStart() / 3600 >= 24) MissionExpired();
}

void MissionManager::MissionExpired() {
  if (!missionData) return;
  // Has to come before StartNext: in a list of one mission the same object returns, and Activate
  // would do nothing while it is still active.
  if (activeMission) activeMission->DeActivate();
  activeMission = nullptr;
  // A completion dated yesterday gives 1 and keeps the streak; one dated two days ago gives 2 and
  // ends it, as does having no completion, which gives 10000.
  if (missionData->DaysSinceLastComplete() > 1) missionData->SetRetentionDays(0);
  StartNext();
}

void MissionManager::OpenUpNewMission() {
  if (activeMission) activeMission->DeActivate();
  activeMission = nullptr;
  StartNext();
}

void MissionManager::StartNext() {
  if (!missionData) return;
  activeMission = missionData->GotoNextMission();
  if (activeMission) activeMission->Activate();
  NewMission.Invoke();
}

void MissionManager::CompleteMission(int multiplier) {
  CompleteMission(multiplier, activeMission);
}

void MissionManager::CompleteMission(int multiplier, Mission* mission) {
  if (!mission || !missionData || mission->WasRewarded() || !mission->IsCompleted()) return;
  // Set before the claim, so a further call for this mission returns at the check above without
  // paying twice.
  mission->SetWasRewarded(true);
  mission->DeActivate();
  if (Reward* reward = missionData->GetRewardForCurrentDay()) reward->Claim(multiplier, 1);
  // The order matters: the reward is chosen with the streak as it stood, and the streak grows
  // before today is stored. Stored earlier, today's date would make the difference 0 and the
  // streak would not grow.
  if (missionData->DaysSinceLastComplete() != 0) missionData->SetRetentionDays(missionData->RetentionDays() + 1);
  missionData->SetLastCompleteDate(missionData->GetTodayAsRoundedDateAsString());
}
