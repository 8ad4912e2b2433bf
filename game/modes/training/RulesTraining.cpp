/*
 * Runs a training round of ten targets, driven by events. OnStart subscribes to the segment
 * creator and the player's pushes; the first segment supplies the target range, and from then on a
 * push or a timeout ends in SaveThePunch. That scores the try and either asks for the next target
 * or closes the round. The subscribed objects are kept in references of their own, so that the
 * handlers come off the same objects they were added to.
 */
#include "game/modes/training/RulesTraining.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/fighters/controls/Controls.h"
#include "game/fighters/enemies/ArrowMovement.h"
#include "game/fighters/player/Player.h"
#include "game/modes/ScoreItem.h"
#include "game/modes/training/TargetRange.h"
#include "game/world/camera/Camera2D.h"
#include "game/world/camera/Camera2DTargets.h"
#include "game/world/segments/LevelSegment.h"
#include "game/world/segments/SegmentCreator.h"
#include "game/world/segments/SegmentStartPosition.h"

void RulesTraining::OnStart() {
  RulesSinglePlayerWithHighscore::OnStart();
  if (SegmentCreator* creator = segmentCreator.Get()) {
    _followedCreator.Reset(creator);
    creator->SegmentCreated.Add(this, &RulesTraining::OnFirstSegment);
  }
  if (Player* p = player.Get()) {
    // With the body out of the simulation, a push gives an angle to score but physics does not
    // carry the player away.
    if (eng::Rigidbody2D* body = p->thisRigidbody.Get()) body->SetSimulated(false);
    if (ArrowMovement* movement = p->movement.Get()) {
      _movement.Reset(movement);
      movement->Move.Add(this, &RulesTraining::OnPush);
    }
    if (Camera2D* camera = Camera2D::script(); camera && camera->targets)
      camera->targets->SetTarget(&p->gameObject(), true);
  } else {
    eng::Debug::LogError("RulesTraining on " + gameObject().name + ": no player to train");
  }
  // Comes last, so the handlers are already in place for whatever starting the game sets off.
  DispatchStartGame();
}

void RulesTraining::OnDestroy() {
  RulesSinglePlayerWithHighscore::OnDestroy();
  StopListeningToPushes();
  if (SegmentCreator* creator = _followedCreator.Get())
    creator->SegmentCreated.Remove(this, &RulesTraining::OnFirstSegment);
  // The range destroys itself after the last target: only a live one still has the handler.
  if (TargetRange* range = targetRange.Get()) range->TooSlow.Remove(this, &RulesTraining::OnTooSlow);
}

void RulesTraining::OnFirstSegment(LevelSegment* segment) {
  // Only the first segment counts; the emptied reference also tells OnDestroy that there is
  // nothing left to remove.
  if (SegmentCreator* creator = _followedCreator.Get())
    creator->SegmentCreated.Remove(this, &RulesTraining::OnFirstSegment);
  _followedCreator.Reset();
  TargetRange* range = segment ? segment->GetComponentInChildren<TargetRange>() : nullptr;
  if (!range) {
    eng::Debug::LogError("RulesTraining on " + gameObject().name + ": the segment has no TargetRange");
    return;
  }
  targetRange.Reset(range);
  if (Player* p = player.Get())
    if (SegmentStartPosition* start = segment->GetFirstStartPosition())
      p->Resurect(start->transform().position2(), 0);
  // Subscribed before the first target appears, because CreateANewTarget starts its countdown at
  // once.
  range->TooSlow.Add(this, &RulesTraining::OnTooSlow);
  range->CreateANewTarget();
}

float RulesTraining::AngleRatio(float pushAngle, float targetAngle) {
  // DeltaAngle goes the short way round: a push at 350 against a target at 10 differs by 20,
  // giving a ratio of 0.889 and 889 points.
  const float d = std::fabs(eng::mathf::DeltaAngle(pushAngle, targetAngle));
  return (180.0f - d) * (1.0f / 180.0f);
}

int RulesTraining::Points(float ratio) { return static_cast<int>(std::nearbyint(ratio * POINTS)); }

void RulesTraining::OnPush() {
  TargetRange* range = targetRange.Get();
  // Pushes made before the first segment has delivered its range are not scored.
  if (!range) return;
  const Player* p = player.Get();
  const ArrowMovement* movement = p ? p->movement.Get() : nullptr;
  const Controls* controls = movement ? movement->controls.Get() : nullptr;
  const float pushAngle = controls ? controls->GetAngle() : 0.0f;
  SaveThePunch(AngleRatio(pushAngle, range->GetAngle()));
}

// Shared end of each try, a push with its ratio and a timeout with 0. Points are added before the
// count is checked, so the tenth try is in the total when the game-over is dispatched.
void RulesTraining::SaveThePunch(float ratio) {
  if (Player* p = player.Get())
    if (ScoreItem* score = p->scoreItem.Get()) score->AddToScore(static_cast<float>(Points(ratio)));
  targetsCleared += 1;
  TargetRange* range = targetRange.Get();
  if (targetsCleared < TARGETS) {
    if (range) range->CreateANewTarget();
    return;
  }
  // A call after the last target must not dispatch a second game-over.
  if (targetsCleared > TARGETS) return;
  StopListeningToPushes();
  if (range) {
    range->RemoveOldTarget();
    eng::Destroy(&range->gameObject());
  }
  DispatchGameOver();
}

void RulesTraining::StopListeningToPushes() {
  if (ArrowMovement* movement = _movement.Get()) movement->Move.Remove(this, &RulesTraining::OnPush);
  // Emptying the reference makes a second call harmless: OnDestroy calls this again after a
  // finished round.
  _movement.Reset();
}
