/*
 * Logs its name at start and then runs the inherited refresh pass itself, since this override does
 * not call the base OnStart.
 */
#include "game/online/HighscoreRefreshOnEnable.h"

#include "game/publisher/LogTool.h"

namespace Tarnwick::HighscoreV2 {

void HighscoreRefreshOnEnable::OnStart() {
  LogTool::Log("HighscoreRefreshOnEnable", __FILE__, "OnStart");
  RefreshStaleBoards();
}

}  // namespace Tarnwick::HighscoreV2
