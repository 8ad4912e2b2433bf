/*
 * Shows a single reward step and closes when the sequence ends. Open stores the mission and
 * reward, hooks the sequence end and starts AddStepThenStart, which adds the step, waits a frame
 * and advances to the first item. OnSequenceEnd asks for dismissal once per opening, guarded by
 * _ended.
 */
#include "game/ui/overlays/screens/OverlayMissionComplete.h"

#include "game/progression/missions/Mission.h"
#include "game/progression/missions/MissionData.h"
#include "game/progression/missions/MissionManager.h"
#include "game/progression/presentation/RewardAnimationMissions.h"
#include "game/progression/rewards/Reward.h"
#include "game/ui/animation/ClipPlayback.h"

void OverlayMissionComplete::Fields(eng::FieldVisitor& v) {
  _steps.Fields(v);
  v("_missionController", _missionController);
  v("_reward", _reward);
  v("_mission", _mission);
}

void OverlayMissionComplete::Open() {
  if (IsOpen()) return;
  OverlayAnimated::Open();
  _ended = false;
  MissionManager* manager = MissionManager::script();
  _mission = manager ? manager->GetActiveMission() : nullptr;
  _reward = _missionController ? _missionController->GetRewardForCurrentDay() : nullptr;
  ClipPlayback::PlayAt(_steps._openAnimation.Get(), 0);
  _steps.Listen(*this, [this] { OnSequenceEnd(); });
  StartRoutine(AddStepThenStart());
}

eng::Routine OverlayMissionComplete::AddStepThenStart() {
  // Without a reward no step is added, but the sequence is still advanced below.
  if (_reward) {
    RewardScreenSteps::Offer({_reward});
    // The step rewards the mission this screen shows, whatever is active when its clip grants.
    if (auto* step = dynamic_cast<RewardAnimationMissions*>(_steps.Add(*this, _reward))) step->_mission = _mission;
  }
  co_await eng::NextFrame();
  if (_steps.sequence) _steps.sequence->NextItem();
}

void OverlayMissionComplete::OnSequenceEnd() {
  if (_ended) return;
  _ended = true;
  DismissWhenDone();
}

void OverlayMissionComplete::OnDestroy() {
  // The listener captures this, so it must be removed before the screen is destroyed.
  _steps.StopListening();
  OverlayAnimated::OnDestroy();
}
