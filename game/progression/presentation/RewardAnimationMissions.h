#pragma once
// Presents the day reward of a completed mission: counts the text up (no "+") to the reward's raw
// amount in 1 s, and its clip grants the reward through the mission manager (CompleteMission, then
// AllowNext). The mission is the one active when the step was created, so a mission replaced at
// midnight while its screen plays is still the one rewarded. When enabled it sends the mission video
// impression events.
#include "game/progression/presentation/RewardAnimationCoins.h"

class Mission;

class RewardAnimationMissions : public RewardAnimationCoins {
  ENG_TYPE(RewardAnimationMissions, RewardAnimationCoins)

  Mission* _mission = nullptr;

  void Fields(eng::FieldVisitor& v) { v("_mission", _mission); }
  static void Methods(eng::MethodTable<RewardAnimationMissions>& m);

  void OnCreate() override;
  void OnEnable() override;
  // Grants the mission's day reward with `rewardMultiplier` when the mission is completed (the
  // manager grants it once); lets the sequence go on in every case.
  void CompleteMission(int rewardMultiplier);

 protected:
  int CountTarget() override;
  float CountSeconds() const override { return 1.0f; }
  std::string Prefix() const override { return ""; }
};
