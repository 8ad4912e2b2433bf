/*
 * Remembers in _subscribed the rules it subscribed to, so OnDestroy unsubscribes from that same
 * object even if _rules has changed since.
 */
#include "game/online/ads/AdCacherSingleplayer.h"

#include "game/modes/GameRules.h"

void AdCacherSingleplayer::OnStart() {
  if (GameRules* rules = _rules.Get()) {
    rules->GameOver.Add(this, &AdCacherSingleplayer::OnGameOver);
    _subscribed.Reset(rules);
  }
}

void AdCacherSingleplayer::OnDestroy() {
  if (GameRules* rules = _subscribed.Get()) rules->GameOver.Remove(this, &AdCacherSingleplayer::OnGameOver);
}
