#pragma once
// The game scene's resolver: when the rules raise GameOver it queues a walk on the execution queue
// (after the actions queued before it, one per frame); with nothing (more) to show it switches the
// UI state to SCORE.
#include "engine/core/Ref.h"
#include "game/ui/overlays/resolver/OverlayResolver.h"

class GameRules;
class RewardLadder;

class EndGameOverlayResolver : public OverlayResolver {
  ENG_TYPE(EndGameOverlayResolver, OverlayResolver)

  // The scene's rules; none finds GameRules::script() when the resolver starts.
  eng::Ref<GameRules> _rules;
  // Held for the scene's authoring; not read.
  RewardLadder* ladder = nullptr;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  // Done, then SCORE (flushing the others).
  void NothingToShow() override;

 private:
  void OnGameOver();
};
