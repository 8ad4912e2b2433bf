#pragma once
// The criteria challenge: one hand-made criteria segment, everything frozen until the player's
// first touch (whose release makes no push); then the fight runs until the criteria are all
// fulfilled (a win: celebration and a 0.3 s pause of the default layer), one fails, or the player
// dies. The game ends once, on the first of these. No leaderboards.
//
// Only the waking touch's own release is kept from pushing: a touch that wakes the level without
// starting a move (a tap under the swipe controls) releases nothing, so the next push counts.
//
// The freeze is the scene's creature switch: leaving the scene before the first touch leaves no
// later scene frozen.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/modes/RulesSinglePlayer.h"

class Controls;
class Creature;
class Criterias;
class LevelSegmentAssasin;
class Player;

class RulesAssasin : public RulesSinglePlayer {
  ENG_TYPE(RulesAssasin, RulesSinglePlayer)

  static constexpr float WIN_PAUSE = 0.3f;

  eng::Ref<LevelSegmentAssasin> levelSegment;
  void Fields(eng::FieldVisitor& v) { v("levelSegment", levelSegment); }

  // Registers as the rules, then hands itself to every IHaveRules below the segment.
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  // True from the first touch on.
  bool HasBegun() const { return _begun; }

 private:
  void SetUpSegment();
  void OnFirstTouch();
  void OnWakingMoveStarted() { _wakingTouchMoved = true; }
  void OnWakingTouchUp();
  void StopFollowingControls();
  void OnCharacterDead(Creature*, eng::Vec2) { DispatchGameOver(); }
  void OnCriteriasFailed() { DispatchGameOver(); }
  void OnCriteriasFulfilled();
  void OnSegmentCompletedIgnored() {}

  eng::Ref<Player> _player;
  eng::Ref<Controls> _controls;
  eng::Ref<LevelSegmentAssasin> _segment;
  eng::Ref<Criterias> _criterias;
  bool _begun = false;
  bool _wakingTouchMoved = false;
};
