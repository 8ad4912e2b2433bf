/*
 * Keeps the StartGame subscription from creation to destruction; with no rules set, OnStartGame is
 * not called from here.
 */
#include "game/modes/StartEffect.h"

#include "game/modes/GameRules.h"

void StartEffect::OnCreate() {
  if (GameRules* r = rules.Get()) r->StartGame.Add(this, &StartEffect::StartGameHandler);
}

void StartEffect::OnDestroy() {
  if (GameRules* r = rules.Get()) r->StartGame.Remove(this, &StartEffect::StartGameHandler);
}
