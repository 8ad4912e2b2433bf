/*
 * Counts up a mission's reward and grants it through the mission manager. The mission is picked at
 * creation and used again when the clip calls CompleteMission. The multiplier affects only the
 * grant, not the number shown.
 */
#include "game/progression/presentation/RewardAnimationMissions.h"

#include <string>

#include "engine/core/Log.h"
#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/rewards/Reward.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"

void RewardAnimationMissions::Methods(eng::MethodTable<RewardAnimationMissions>& m) {
  m.Add("CompleteMission", &RewardAnimationMissions::CompleteMission);
}

void RewardAnimationMissions::OnCreate() {
  RewardAnimationCoins::OnCreate();
  if (MissionManager* manager = MissionManager::script()) _mission = manager->GetActiveMission();
}

void RewardAnimationMissions::OnEnable() {
  RewardAnimationCoins::OnEnable();
  EventTool::LogEvent("mission_rewardedads_impression");
  VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "Ad", "mission_rewardedads", "impression");
}

int RewardAnimationMissions::CountTarget() {
  // Unlike the base count, this ignores the step's multiplier: an amount of 50 counts to 50.
  return reward ? reward->amount : 0;
}

void RewardAnimationMissions::CompleteMission(int rewardMultiplier) {
  if (_mission && _mission->IsCompleted()) {
    eng::Debug::Log("_mission.IsCompleted()+multiplier = " + std::to_string(rewardMultiplier));
    // The remembered mission is passed along, because the manager's active one may have changed
    // since creation.
    if (MissionManager* manager = MissionManager::script()) manager->CompleteMission(rewardMultiplier, _mission);
  }
  AllowNext();
}
