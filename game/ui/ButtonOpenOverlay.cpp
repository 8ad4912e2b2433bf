/*
 * Turns a click into an open overlay: CanClick filters it, then ClickAction reports it and shows
 * or creates the screen.
 */
#include "game/ui/ButtonOpenOverlay.h"

#include "engine/core/Engine.h"
#include "game/framework/GameBlockingLogic.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"

bool ButtonOpenOverlay::CanClick() {
  return DoesAllowClicks() && !GameBlockingLogic::IsGameBlocked();
}

void ButtonOpenOverlay::ClickAction() {
  if (!_target) return;
  LogTool::Log("ClickAction ->Open " + _target->name, __FILE__, "ClickAction");
  // Sent before the already-open check, so a click that opens nothing still counts.
  if (_target->name == "OverlayHighscore") {
    EventTool::LogEvent("RankingList_click");
    VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "User_Processes", "RankingList", "click");
  } else if (_target->name == "OverlayShop") {
    EventTool::LogEvent("Skin_click");
    VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "User_Processes", "skin", "click");
  }
  if (_opened && _opened->activeInHierarchy()) {
    LogTool::Log("Overlay already open", __FILE__, "ClickAction");
    return;
  }
  // Reached only when the last copy is not showing: with the cache it is reactivated, otherwise a
  // fresh copy is made below.
  if (_usedCache && _opened) {
    _opened->SetActive(true);
    return;
  }
  eng::GameObject* copy = eng::Instantiate(*_target);
  // A copy that is already gone is not remembered.
  if (eng::IsAlive(copy)) _opened = copy;
}
