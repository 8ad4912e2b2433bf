#pragma once
// The single-player end-of-game reaction: at game over, when the rules celebrate (a beaten best or
// a won challenge), the player's animation plays its celebration and OnCelebrate runs; otherwise
// nothing happens.
#include "game/modes/endgame/EndGameHandler.h"

class Player;

class EndGameHandlerSinglePlayer : public EndGameHandler {
  ENG_TYPE(EndGameHandlerSinglePlayer, EndGameHandler)

  void OnGameOver() override;
  virtual void OnCelebrate() {}

 protected:
  // The controller's player (the scene's controller when none is set); nullptr without one.
  Player* ThePlayer() const;
};
