/*
 * Logs each showing of the retry offer and accepts it after a watched video. Retry is raised
 * first, so its handlers run before the close.
 */
#include "game/ui/overlays/run/OverlayRetryBoss.h"

#include "game/publisher/EventTool.h"
#include "game/publisher/VindleAnalyticsManager.h"

void OverlayRetryBoss::OnEnable() {
  OverlayAnimated::OnEnable();
  EventTool::LogEvent("boss_retry_impression");
  VindleAnalyticsManager::DesignEvent(32, "Ad", "boss_retry", "impression");
}

void OverlayRetryBoss::AdWatched() {
  if (!IsOpen()) return;
  Retry();
  OverlayAnimated::Close();
}
