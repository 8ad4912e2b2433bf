/*
 * Turns the end of a run into a walk over the candidate screens, and an empty walk into the score
 * state. OnStart subscribes to GameOver, OnGameOver requests the walk, and the base class calls
 * NothingToShow when no candidate qualifies. Since a blocking screen's close starts another walk,
 * SCORE can follow several screens.
 */
#include "game/ui/overlays/resolver/EndGameOverlayResolver.h"

#include "game/framework/ExecutionManager.h"
#include "game/framework/StateController.h"
#include "game/modes/GameRules.h"
#include "game/progression/rewards/RewardLadder.h"

void EndGameOverlayResolver::Fields(eng::FieldVisitor& v) {
  v("_rules", _rules);
  v("ladder", ladder);
}

void EndGameOverlayResolver::OnStart() {
  // The base start raises the try count, which ConditionTries reads.
  OverlayResolver::OnStart();
  if (!_rules) _rules.Reset(GameRules::script());
  if (_rules) _rules->GameOver.Add(this, &EndGameOverlayResolver::OnGameOver);
}

void EndGameOverlayResolver::OnDestroy() {
  OverlayResolver::OnDestroy();
  if (_rules) _rules->GameOver.Remove(this, &EndGameOverlayResolver::OnGameOver);
}

void EndGameOverlayResolver::OnGameOver() {
  if (ExecutionManager* queue = ExecutionManager::script()) {
    // The queued action may outlive this resolver, so it holds a Ref and tests it before
    // resolving.
    eng::Ref<EndGameOverlayResolver> self(this);
    queue->ExecuteWhenReady([self] {
      if (self) self->Resolve();
    });
  } else {
    // Without a queue the walk is requested at once, inside the GameOver call.
    Resolve();
  }
}

void EndGameOverlayResolver::NothingToShow() {
  // Done is raised before the switch to SCORE.
  OverlayResolver::NothingToShow();
  if (StateController* states = StateController::script())
    states->ChangeState(StateController::UIState::SCORE, true, true);
}
