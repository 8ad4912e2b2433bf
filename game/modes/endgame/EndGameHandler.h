#pragma once
// Base of the end-of-game reactions: when it starts (after the pause registration) it follows
// `rules.GameOver` with the virtual OnGameOver; destroying it stops that. Reactions run in the order
// they started. A reaction with a pause sequence sits on a layer other than the default one.
#include "engine/core/Ref.h"
#include "game/framework/pause/Pauseable.h"
#include "game/modes/GameRules.h"

class GameRules;
class PlayerController;

class EndGameHandler : public Pauseable {
  ENG_TYPE(EndGameHandler, Pauseable)

  eng::Ref<GameRules> rules;
  eng::Ref<PlayerController> playerController;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;
  virtual void OnGameOver() {}

 private:
  void GameOverHandler() { OnGameOver(); }
};
