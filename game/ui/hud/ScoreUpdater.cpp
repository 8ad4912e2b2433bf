/*
 * Ties UpdateToScore to the ScoreUpdate event of the current player's ScoreItem. Subscribe and
 * Unsubscribe both find that item through `player`, so SetPlayer has to unsubscribe before
 * replacing the reference, or the handler would stay on the old player's item.
 */
#include "game/ui/hud/ScoreUpdater.h"

#include "game/fighters/player/Player.h"
#include "game/modes/ScoreItem.h"

ScoreItem* ScoreUpdater::ScoreOf(Player* p) {
  return p ? p->scoreItem.Get() : nullptr;
}

void ScoreUpdater::Subscribe() {
  if (ScoreItem* score = ScoreOf(player.Get())) {
    score->ScoreUpdate.Remove(this, &ScoreUpdater::UpdateToScore);
    score->ScoreUpdate.Add(this, &ScoreUpdater::UpdateToScore);
  }
}

void ScoreUpdater::Unsubscribe() {
  if (ScoreItem* score = ScoreOf(player.Get())) score->ScoreUpdate.Remove(this, &ScoreUpdater::UpdateToScore);
}

void ScoreUpdater::OnStart() {
  Subscribe();
}

void ScoreUpdater::OnDestroy() {
  Unsubscribe();
}

void ScoreUpdater::SetPlayer(Player* newPlayer) {
  if (!newPlayer) return;
  Unsubscribe();
  player.Reset(newPlayer);
  Subscribe();
}
