/*
 * Passes a permitted click to GameRules::Restart; the base button's own conditions come first, and
 * the game-blocking flag can only add a refusal.
 */
#include "game/modes/GameRulesRestartButton.h"

#include "engine/core/Log.h"
#include "game/framework/GameBlockingLogic.h"
#include "game/modes/GameRules.h"

bool GameRulesRestartButton::CanClick() {
  return UIButton::CanClick() && !GameBlockingLogic::IsGameBlocked();
}

void GameRulesRestartButton::ClickAction() {
  if (GameRules* rules = GameRules::script())
    rules->Restart();
  else
    eng::Debug::LogWarning("GameRulesRestartButton: the scene has no rules object to restart");
}
