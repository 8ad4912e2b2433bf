#pragma once
// Training: the fighter stands still at the training segment's start and pushes at targets that the
// segment's target range puts up one after another. A push scores up to 1000 points by how close
// its angle is to the target's (the shortest angular difference d: (180 - d) / 180 of 1000); a
// target left alone for 1.25 s scores nothing. After ten targets the game is over and the total goes
// to the leaderboards like any single-player score.
#include "engine/core/Ref.h"
#include "game/modes/RulesSinglePlayerWithHighscore.h"

class ArrowMovement;
class LevelSegment;
class TargetRange;

class RulesTraining : public RulesSinglePlayerWithHighscore {
  ENG_TYPE(RulesTraining, RulesSinglePlayerWithHighscore)

  static constexpr int TARGETS = 10;
  static constexpr float POINTS = 1000;

  int targetsCleared = 0;
  // The target range of the first segment; the range destroys itself after the last target.
  eng::Ref<TargetRange> targetRange;

  void OnStart() override;
  void OnDestroy() override;

  // The push's score ratio against the current target: 1 on its angle, 0 opposite to it.
  static float AngleRatio(float pushAngle, float targetAngle);
  // Whole points for a ratio, halves to the even neighbour.
  static int Points(float ratio);

 private:
  void OnFirstSegment(LevelSegment* segment);
  void OnPush();
  void OnTooSlow() { SaveThePunch(0); }
  void SaveThePunch(float ratio);
  void StopListeningToPushes();

  eng::Ref<ArrowMovement> _movement;
  eng::Ref<SegmentCreator> _followedCreator;
};
