/*
 * Binds the GameOver subscription to the component's lifetime and forwards the event to a virtual
 * method, so a derived reaction overrides OnGameOver without subscribing itself.
 */
#include "game/modes/endgame/EndGameHandler.h"

#include "game/fighters/player/PlayerController.h"
#include "game/modes/GameRules.h"

void EndGameHandler::Fields(eng::FieldVisitor& v) {
  v("rules", rules);
  v("playerController", playerController);
}

void EndGameHandler::OnStart() {
  Pauseable::OnStart();
  if (GameRules* r = rules.Get()) r->GameOver.Add(this, &EndGameHandler::GameOverHandler);
}

void EndGameHandler::OnDestroy() {
  Pauseable::OnDestroy();
  if (GameRules* r = rules.Get()) r->GameOver.Remove(this, &EndGameHandler::GameOverHandler);
}
