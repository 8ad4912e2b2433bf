/*
 * Takes a challenge from a frozen start to its game over. OnCreate hands the rules to the
 * segment's components; OnStart freezes the creatures, places the player and waits on the
 * controls' Down. OnFirstTouch then fills the camera targets, wakes the creatures and starts the
 * game, while the following MoveStarted and Up events decide whether that touch's release may
 * push. From SetUpSegment on, the player's death and the segment's Criterias lead to
 * DispatchGameOver. _player has to be set before SetUpSegment, which moves that player to the
 * start position.
 */
#include "game/modes/criteria/RulesAssasin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/fighters/body/Creature.h"
#include "game/fighters/controls/Controls.h"
#include "game/fighters/enemies/AITemplate.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/modes/criteria/Criteria.h"
#include "game/modes/criteria/Criterias.h"
#include "game/modes/criteria/IHaveRules.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DTargets.h"
#include "game/world/segments/LevelSegmentAssasin.h"
#include "game/world/segments/SegmentStartPosition.h"

namespace {
Camera2DTargets* CameraTargets() {
  Camera2D* camera = Camera2D::script();
  return camera ? camera->targets.Get() : nullptr;
}
}  // namespace

void RulesAssasin::OnCreate() {
  RulesSinglePlayer::OnCreate();
  // IHaveRules is not a component type, so each component below the segment is cast across to it.
  // This happens at creation because TapCriteria, for one, reads in its OnStart what SetRules
  // stored.
  if (const LevelSegmentAssasin* segment = levelSegment.Get())
    for (eng::Component* c : segment->gameObject().GetComponentsInChildren<eng::Component>(true))
      if (auto* needsRules = dynamic_cast<IHaveRules*>(c)) needsRules->SetRules(this);
}

void RulesAssasin::OnStart() {
  RulesSinglePlayer::OnStart();
  PlayerController* players = playerController.Get();
  Player* p = players ? players->GetPlayer() : nullptr;
  _player.Reset(p);
  if (p) {
    p->OnDead.Add(this, &RulesAssasin::OnCharacterDead);
    // Reserves one ignored input for the release of the waking touch; OnWakingTouchUp takes it
    // back when that touch never became a move.
    if (ArrowMovement* movement = p->movement.Get()) movement->inputsToIgnore = 1;
  }
  // The camera follows nothing while the level is frozen; OnFirstTouch sets the targets.
  if (Camera2DTargets* targets = CameraTargets()) targets->FlushTargets();
  Creature::SetActive(false);
  SetUpSegment();
  Controls* controls = p && p->movement ? p->movement->controls.Get() : nullptr;
  if (controls) {
    _controls.Reset(controls);
    controls->Down.Add(this, &RulesAssasin::OnFirstTouch);
  } else {
    eng::Debug::LogError("RulesAssasin on " + gameObject().name + ": the player has no controls to wake the level");
  }
}

void RulesAssasin::SetUpSegment() {
  LevelSegmentAssasin* segment = levelSegment.Get();
  if (!segment) {
    eng::Debug::LogError("RulesAssasin on " + gameObject().name + ": no levelSegment set");
    return;
  }
  _segment.Reset(segment);
  if (Player* p = _player.Get())
    if (SegmentStartPosition* start = segment->GetFirstStartPosition())
      p->Resurect(start->transform().position2(), 0);
  // The handler is empty on purpose: completing the segment does not end this mode, only the
  // criteria or the player's death do.
  segment->Completed.Add(this, &RulesAssasin::OnSegmentCompletedIgnored);
  if (Criterias* criterias = segment->GetCriterias()) {
    _criterias.Reset(criterias);
    criterias->Failed.Add(this, &RulesAssasin::OnCriteriasFailed);
    criterias->Fulfilled.Add(this, &RulesAssasin::OnCriteriasFulfilled);
  }
}

void RulesAssasin::OnFirstTouch() {
  // From here on Down no longer matters. MoveStarted and Up are followed just until the waking
  // touch is released.
  if (Controls* controls = _controls.Get()) {
    controls->Down.Remove(this, &RulesAssasin::OnFirstTouch);
    controls->MoveStarted.Add(this, &RulesAssasin::OnWakingMoveStarted);
    controls->Up.Add(this, &RulesAssasin::OnWakingTouchUp);
  }
  if (_begun) return;
  _begun = true;
  if (Camera2DTargets* targets = CameraTargets()) {
    targets->FlushTargets();
    if (Player* p = _player.Get()) targets->SetTarget(&p->gameObject(), true);
    // The enemies are read at the first touch, so the camera gets those alive at that moment.
    if (const LevelSegmentAssasin* segment = _segment.Get())
      for (const eng::Ref<AITemplate>& enemy : segment->GetLivingEnemies())
        if (AITemplate* e = enemy.Get()) targets->SetTarget(&e->gameObject(), false);
  }
  Creature::SetActive(true);
  DispatchStartGame();
}

void RulesAssasin::OnWakingTouchUp() {
  StopFollowingControls();
  Player* p = _player.Get();
  ArrowMovement* movement = p ? p->movement.Get() : nullptr;
  // A tap raises no MoveStarted, so inputsToIgnore goes from 1 back to 0 and the next push counts.
  // After a swipe it stays 1 for the release to use up.
  if (movement && !_wakingTouchMoved) movement->inputsToIgnore = 0;
}

// Called on the waking release and on destruction. The latter can come before the first touch or
// in the middle of it, so all three handlers are removed whatever the stage.
void RulesAssasin::StopFollowingControls() {
  if (Controls* controls = _controls.Get()) {
    controls->Down.Remove(this, &RulesAssasin::OnFirstTouch);
    controls->MoveStarted.Remove(this, &RulesAssasin::OnWakingMoveStarted);
    controls->Up.Remove(this, &RulesAssasin::OnWakingTouchUp);
  }
  _controls.Reset();
}

void RulesAssasin::OnCriteriasFulfilled() {
  // Without this test, criteria met after the player's death would still celebrate and pause the
  // layer.
  if (isGameOver) return;
  // Set before DispatchGameOver, because the end-of-game reactions ask whether to celebrate while
  // they handle that event.
  shouldCelebrate = true;
  StartRoutine(PauseDefaultLayerFor(WIN_PAUSE));
  DispatchGameOver();
}

void RulesAssasin::OnDestroy() {
  RulesSinglePlayer::OnDestroy();
  if (Player* p = _player.Get()) p->OnDead.Remove(this, &RulesAssasin::OnCharacterDead);
  StopFollowingControls();
  if (LevelSegmentAssasin* segment = _segment.Get())
    segment->Completed.Remove(this, &RulesAssasin::OnSegmentCompletedIgnored);
  if (Criterias* criterias = _criterias.Get()) {
    criterias->Failed.Remove(this, &RulesAssasin::OnCriteriasFailed);
    criterias->Fulfilled.Remove(this, &RulesAssasin::OnCriteriasFulfilled);
  }
}
