/*
 * Narrows GameOver down to celebrated runs: rules that are unset or not single-player end the
 * reaction early. A missing player or animation skips only the animation, and OnCelebrate still
 * runs for derived classes.
 */
#include "game/modes/endgame/EndGameHandlerSinglePlayer.h"

#include "game/fighters/effects/PlayerAnimation.h"
#include "game/fighters/player/Player.h"
#include "game/fighters/player/PlayerController.h"
#include "game/modes/RulesSinglePlayer.h"

void EndGameHandlerSinglePlayer::OnGameOver() {
  auto* single = dynamic_cast<RulesSinglePlayer*>(rules.Get());
  if (!single || !single->ShouldCelebrate()) return;
  if (Player* player = ThePlayer())
    if (auto* animation = player->gameObject().GetComponent<PlayerAnimation>()) animation->Celebrate();
  OnCelebrate();
}

Player* EndGameHandlerSinglePlayer::ThePlayer() const {
  PlayerController* players = playerController ? playerController.Get() : PlayerController::script();
  return players ? players->GetPlayer() : nullptr;
}
