/*
 * Runs the tutorial as a chain of steps. OnStart prepares the list and calls NextStep, which
 * activates one step and listens to its Completed event; OnStepComplete takes that step down and
 * calls NextStep again, until the index passes the list and AllStepsDone ends the tutorial.
 * `_currStep` links them: it tells which step is being listened to and where a dead player
 * returns.
 */
#include "game/modes/tutorial/RulesHowToPlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/online/social/SocialAppEvents.h"
#include "game/ui/menu/IntroData.h"
#include "game/framework/SceneLoader.h"
#include "game/modes/tutorial/HowToPlayStep.h"
#include "game/modes/tutorial/TutorialWorldProgress.h"
#include "game/online/AnalyticsManager.h"
#include "game/publisher/BrumloEvent.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleUtils.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DTargets.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/SegmentStartPosition.h"

void RulesHowToPlay::Fields(eng::FieldVisitor& v) {
  v("_segment", _segment);
  v("_steps", _steps);
  v("_introData", _introData);
  v("_progressBar", _progressBar);
  v("_rewardStep", _rewardStep);
}

namespace {
// Takes the wired controller first, else the global one. The result is null when there is no
// controller or it has no player, so callers test it.
Player* ThePlayer(const eng::Ref<PlayerController>& controller) {
  PlayerController* players = controller ? controller.Get() : PlayerController::script();
  return players ? players->GetPlayer() : nullptr;
}
}  // namespace

void RulesHowToPlay::OnStart() {
  GameRules::OnStart();
  // Has to happen before the first NextStep, so that the indices, the progress bar and the end
  // check use the shortened list.
  if (_rewardStep && _introData && _introData->HasSeen())
    _steps.erase(std::remove_if(_steps.begin(), _steps.end(),
                                [this](const auto& s) { return s.Get() == _rewardStep.Get(); }),
                 _steps.end());
  Player* player = ThePlayer(playerController);
  if (player) {
    player->OnDead.Add(this, &RulesHowToPlay::OnCharacterDead);
    if (Camera2D* camera = Camera2D::script())
      if (camera->targets) camera->targets->SetTarget(&player->gameObject(), true);
  }
  DispatchStartGame();
  for (auto& step : _steps)
    if (step) step->DeactivateStep();
  _currStepIndex = -1;
  NextStep();
}

void RulesHowToPlay::OnDestroy() {
  GameRules::OnDestroy();
  if (Player* player = ThePlayer(playerController)) player->OnDead.Remove(this, &RulesHowToPlay::OnCharacterDead);
  if (HowToPlayStep* step = _currStep.Get()) step->Completed.Remove(this, &RulesHowToPlay::OnStepComplete);
}

void RulesHowToPlay::NextStep() {
  // The number of list entries passed so far. At start the index is -1, so 0 is reported as
  // complete0; finishing the step at index 5 gives 6, the last number reported here.
  const int n = _currStepIndex + 1;
  if (VindleUtils::isNewUser() && BrumloEvent::howToPlayFirstFlg() && n <= 6) {
    VindleAnalyticsManager::DesignEvent(32, std::string("guide"), std::string("guide"),
                                        "complete" + std::to_string(n));
    EventTool::LogEvent("guide" + std::to_string(n) + "_complete");
  }
  _currStepIndex += 1;
  // Called before the end check, so a bar with one dot more than there are steps gets its last dot
  // passed at the end.
  if (TutorialWorldProgress* progress = _progressBar.Get()) progress->NextStep(_currStepIndex);
  if (_currStepIndex >= static_cast<int>(_steps.size())) {
    AllStepsDone();
    return;
  }
  HowToPlayStep* step = _steps[static_cast<size_t>(_currStepIndex)].Get();
  _currStep.Reset(step);
  // An empty entry is passed over as if it had been completed.
  if (!step) {
    NextStep();
    return;
  }
  step->Completed.Add(this, &RulesHowToPlay::OnStepComplete);
  step->ActivateStep();
  if (Player* player = ThePlayer(playerController))
    if (SegmentStartPosition* start = GetStartPosition()) player->Resurect(start->transform().position2(), 0.5f);
}

void RulesHowToPlay::OnStepComplete() {
  HowToPlayStep* step = _currStep.Get();
  if (step) {
    step->Completed.Remove(this, &RulesHowToPlay::OnStepComplete);
    step->DeactivateStep();
  }
  _currStep.Reset();
  NextStep();
}

// The step's own start wins over the segment's first one; on null the callers skip the respawn.
SegmentStartPosition* RulesHowToPlay::GetStartPosition() const {
  if (HowToPlayStep* step = _currStep.Get(); step && step->start) return step->start.Get();
  return _segment ? _segment->GetFirstStartPosition() : nullptr;
}

void RulesHowToPlay::OnCharacterDead(Creature*, eng::Vec2) { StartRoutine(RestartAfterDeath()); }

// Player and start are looked up after the pause, so if the step changed meanwhile, the player
// returns at the new step's start.
eng::Routine RulesHowToPlay::RestartAfterDeath() {
  co_await PauseDefaultLayerFor(0.3f);
  if (Player* player = ThePlayer(playerController))
    if (SegmentStartPosition* start = GetStartPosition()) player->Resurect(start->transform().position2(), 0.4f);
}

void RulesHowToPlay::AllStepsDone() {
  if (_done) return;
  _done = true;
  // NextStep has already reported the last step by now, so clearing the flag here costs no guide
  // event.
  if (VindleUtils::isNewUser() && BrumloEvent::howToPlayFirstFlg()) {
    BrumloEvent::SethowToPlayFirstFlg(false);
    LogTool::Log("first how to play over", "RulesHowToPlay.cpp", "AllStepsDone");
  }
  LogTool::Log("how to play over！RulesHowToPlay.AllStepsDone();", "RulesHowToPlay.cpp", "AllStepsDone");
  LogCompletedTuturialEvent();
  if (SceneLoader* loader = GetComponent<SceneLoader>()) loader->Load();
  if (_introData) _introData->SetHasSeen(true);
}

// An id of abc is tracked as tutorial:abc:success; the social event is sent even without an
// AnalyticsManager.
void RulesHowToPlay::LogCompletedTuturialEvent() {
  const std::string id = _introData ? _introData->id : std::string();
  if (AnalyticsManager* analytics = AnalyticsManager::script()) analytics->TrackEvent("tutorial:" + id + ":success");
  SocialAppEvents::TutorialCompleted(id, 1);
}
