/*
 * Keeps the static reference to the scene's rules object and turns each Dispatch call into a UI
 * state change or a pause, followed by an event. OnCreate registers the object for script().
 * Listeners run inside the Dispatch call, after the state change or pause has been requested.
 */
#include "game/modes/GameRules.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/fighters/player/PlayerController.h"
#include "game/framework/pause/PauseManager.h"
#include "game/modes/GameData.h"
#include "game/world/segments/SegmentCreator.h"

void GameRules::Fields(eng::FieldVisitor& v) {
  v("playerController", playerController);
  v("segmentCreator", segmentCreator);
  v("gameData", gameData);
  v("gameOverState", gameOverState);
}

eng::Ref<GameRules>& GameRules::Script() {
  static eng::Ref<GameRules> instance;
  return instance;
}

void GameRules::OnCreate() {
  Pauseable::OnCreate();
  Script().Reset(this);
}

void GameRules::OnStart() {
  Pauseable::OnStart();
  if (const PauseManager* pause = PauseManager::script(); pause && layer && layer == pause->GetDefaultLayer())
    eng::Debug::LogWarning("GameRules on " + gameObject().name +
                           " sits on the default pause layer: give it a layer of its own, or its pause "
                           "sequences never end");
  ChangeState(StateController::UIState::BEFORE_IN_GAME);
  if (gameData) {
    const int sessions = gameData->SessionId();
    // At INT_MAX the count stays put, because adding one would overflow a signed int.
    if (sessions < INT_MAX) gameData->SetSessionId(sessions + 1);
  }
}

void GameRules::ChangeState(StateController::UIState state) {
  if (StateController* states = StateController::script()) states->ChangeState(state, true, true);
}

void GameRules::DispatchStartGame() {
  ChangeState(StateController::UIState::IN_GAME);
  StartGame();
}

void GameRules::DispatchGameOver() {
  if (isGameOver) return;
  // Set before the state change and the event, so a listener that calls DispatchGameOver again
  // returns at once.
  isGameOver = true;
  ChangeState(gameOverState);
  GameOver();
}

void GameRules::DispatchTerminateGame() {
  if (PauseManager* pause = PauseManager::script()) pause->Pause(pause->GetDefaultLayer());
  TerminateGame();
}

void GameRules::Restart() {
  // Listeners finish before the reload is requested, so they still work with the current scene.
  RestartGame();
  if (eng::Scene* scene = eng::SceneManager::activeScene()) eng::SceneManager::LoadScene(scene->name());
}
