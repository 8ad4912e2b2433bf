#include "game/modes/endgame/EndGameHandlerSinglePlayer.h"

#include "game/fighters/player/PlayerController.h"
#include "game/modes/RulesSinglePlayer.h"

void EndGameHandlerSinglePlayer::OnGameOver() {
  auto* single = dynamic_cast<RulesSinglePlayer*>(rules.Get());
  if (!single || !single->ShouldCelebrate()) return;
  OnCelebrate();
}

Player* EndGameHandlerSinglePlayer::ThePlayer() const {
  PlayerController* players = playerController ? playerController.Get() : PlayerController::script();
  return players ? players->GetPlayer() : nullptr;
}
