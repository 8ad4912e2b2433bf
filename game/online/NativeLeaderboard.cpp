/*
 * Searches the pairs once for each wanted platform and keeps the winner, so later calls return at
 * the first check.
 */
#include "game/online/NativeLeaderboard.h"

#include "engine/core/Log.h"

namespace Tarnwick::HighscoreV2 {

AbstractLeaderboard* NativeLeaderboard::Native() {
  if (AbstractLeaderboard* chosen = _instance.Get()) return chosen;
  AbstractLeaderboard* found = nullptr;
  // The platform is the outer loop, so an Android pair listed after a Default pair still wins.
  for (TargetSystems wanted : {TargetSystems::Android, TargetSystems::Default}) {
    for (const Pair& pair : _pairs)
      if (pair.system == wanted && pair.leaderbard) {
        found = pair.leaderbard;
        break;
      }
    if (found) break;
  }
  if (!found) {
    eng::Debug::LogError("NativeLeaderboard " + path +
                         ": no leaderboard for this platform; add an Android or a Default pair with a board");
    return nullptr;
  }
  // Stored before Init runs, so a call to Native from inside Init gets this board and starts no
  // second search.
  _instance.Reset(found);
  found->Init();
  return found;
}

}  // namespace Tarnwick::HighscoreV2
