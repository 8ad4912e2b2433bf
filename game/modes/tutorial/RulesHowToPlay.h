#pragma once
// The tutorial: a list of steps played one after another on a fixed segment. At start the reward
// step is dropped when the intro was already seen; the player becomes the camera's only target,
// StartGame is raised and the first step begins. Each step respawns the player at its start; a
// death pauses the default layer for 0.3 s of the rules' own time and brings the player back with
// the step's progress kept. While the player is new and on the first-run tutorial, the start and the
// first six completions are reported as guide events. After the last step: the success event, the
// scene of the SceneLoader on this object is loaded and the intro is marked seen (the load is
// deferred to the end of the frame, so the flag is written first).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/modes/GameRules.h"
#include "game/online/ITrack.h"

class Creature;
class HowToPlayStep;
class IntroData;
class LevelSegment;
class SegmentStartPosition;
class TutorialWorldProgress;

class RulesHowToPlay : public GameRules, public ITrack {
  ENG_TYPE(RulesHowToPlay, GameRules)

  eng::Ref<LevelSegment> _segment;
  std::vector<eng::Ref<HowToPlayStep>> _steps;
  IntroData* _introData = nullptr;
  eng::Ref<TutorialWorldProgress> _progressBar;
  eng::Ref<HowToPlayStep> _rewardStep;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;

  void NextStep();
  void OnStepComplete();
  void AllStepsDone();
  SegmentStartPosition* GetStartPosition() const;
  void LogCompletedTuturialEvent();
  std::vector<std::string> GetTrackingId() override { return {"tutorial:[TUTORIAL_NAME]:[SUCCESS]"}; }

  HowToPlayStep* CurrentStep() const { return _currStep.Get(); }
  int CurrentStepIndex() const { return _currStepIndex; }
  bool IsDone() const { return _done; }

 private:
  void OnCharacterDead(Creature* creature, eng::Vec2 position);
  eng::Routine RestartAfterDeath();

  eng::Ref<HowToPlayStep> _currStep;
  int _currStepIndex = -1;
  bool _done = false;
};
