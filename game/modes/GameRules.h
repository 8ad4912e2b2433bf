#pragma once
// The rules object of a game scene and its event hub: exactly one per game scene (through a mode's
// subclass). It moves the UI states from BEFORE_IN_GAME (at start) to IN_GAME (DispatchStartGame)
// to `gameOverState` (DispatchGameOver, once), counts the session at start when it has a GameData,
// and raises StartGame, GameOver, RestartGame and TerminateGame synchronously, in subscription order.
//
// It sits on a pause layer of its own, never the default one: the modes' short pause sequences
// pause the default layer and measure their length on this object's pause-aware clock.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/pause/Pauseable.h"
#include "game/framework/StateController.h"

class GameData;
class PlayerController;
class SegmentCreator;

class GameRules : public Pauseable {
  ENG_TYPE(GameRules, Pauseable)

  // Raised by Restart just before the scene reloads.
  eng::Event<> RestartGame;
  // Raised once per scene, by the first DispatchGameOver.
  eng::Event<> GameOver;
  // Raised by DispatchStartGame, after the UI state became IN_GAME.
  eng::Event<> StartGame;
  // Raised by DispatchTerminateGame, after the default layer was paused.
  eng::Event<> TerminateGame;

  bool isGameOver = false;
  eng::Ref<PlayerController> playerController;
  eng::Ref<SegmentCreator> segmentCreator;
  GameData* gameData = nullptr;
  StateController::UIState gameOverState = StateController::UIState::END_GAME;

  void Fields(eng::FieldVisitor& v);

  // The rules object of the current scene; nullptr when none (a destroyed one counts as none).
  static GameRules* script() { return Script().Get(); }

  // Registers as the scene's rules object. Subclasses that replace it call it.
  void OnCreate() override;
  // Pause registration, then UI state BEFORE_IN_GAME (flushing the flushable ones), then one more
  // session on `gameData` when set.
  void OnStart() override;

  // UI state IN_GAME (flushing), then StartGame.
  void DispatchStartGame();
  // Once per scene: UI state `gameOverState` (flushing), then GameOver. Later calls do nothing.
  virtual void DispatchGameOver();
  bool IsGameOver() const { return isGameOver; }
  // Pauses the pause manager's default layer, then raises TerminateGame.
  virtual void DispatchTerminateGame();
  // RestartGame, then a plain reload of the active scene by its name.
  void Restart();

 protected:
  // The scene's state controller changed when there is one (scenes without UI have none).
  static void ChangeState(StateController::UIState state);

 private:
  static eng::Ref<GameRules>& Script();
};
