/*
 * Makes a single pass over the listed leaderboards at start and refreshes the stale ones; nothing
 * here repeats it later.
 */
#include "game/online/HighscoreRefresher.h"

namespace Tarnwick::HighscoreV2 {

void HighscoreRefresher::OnStart() {
  RefreshStaleBoards();
}

void HighscoreRefresher::RefreshStaleBoards() {
  for (NativeLeaderboard* native : _leaderboards) {
    if (!native) continue;
    AbstractLeaderboard* board = native->Native();
    if (board && board->TimeSinceLastRefresh() > _interval) board->Refresh();
  }
}

}  // namespace Tarnwick::HighscoreV2
