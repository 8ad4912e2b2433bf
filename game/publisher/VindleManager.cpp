/*
 * Starts the publisher singletons in a fixed order from the first live copy; s_started marks that
 * copy, so a later one destroys itself before it touches any service.
 */
#include "game/publisher/VindleManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/publisher/BrumloEvent.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/VindleAdManager.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"

void VindleManager::OnCreate() {
  if (s_started && s_started != this) {
    eng::Debug::Log("[VindleManager] the publisher layer runs already; this copy removes itself");
    eng::Destroy(this);
    return;
  }
  s_started.Reset(this);
  BrumloEvent::Instance()->Init();
  VindleAnalyticsManager::Instance()->Init();
  VindleAdManager::Instance()->Init();
  LogTool::Init();
  EventTool::LogEvent("pre_start");
  VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "Basic", "pre_start", "pre_start");
  eng::DontDestroyOnLoad(&gameObject());
}

void VindleManager::OnDestroy() {
  // A duplicate that removes itself comes through here too; the comparison keeps it from clearing
  // the mark of the copy that did start.
  if (s_started == this) s_started.Reset();
}
