/*
 * Opens the overlay built from a template, unless the game is blocked or a matching overlay is
 * already visible. The name of the template's object selects extra sign-in and analytics work,
 * which runs before the overlay manager is consulted.
 */
#include "game/ui/buttons/ButtonOpenOverlay.h"

#include "engine/core/GameObject.h"
#include "game/framework/GameBlockingLogic.h"
#include "game/online/BackendManager.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"
#include "game/ui/overlays/OverlayManager.h"

void ButtonOpenOverlay::Fields(eng::FieldVisitor& v) {
  v("_target", _target);
  v("_usedCache", _usedCache);
}

bool ButtonOpenOverlay::CanClick() {
  return DoesAllowClicks() && !GameBlockingLogic::IsGameBlocked();
}

void ButtonOpenOverlay::ClickAction() {
  Overlay* target = _target.Get();
  if (!target) return;
  // The name is compared literally below, so renaming a template's object silently drops its click
  // events and, for the ranking, the sign-in.
  const std::string& name = target->gameObject().name;
  LogTool::Log("ClickAction ->Open " + name, __FILE__, "ClickAction");
  if (name == "OverlayHighscore") {
    // The ranking needs the account: sign in (again) when the backend manager is there.
    if (BackendManager::HasInstance())
      if (BackendManager* backend = BackendManager::script()) backend->AnonymousSignIn();
    EventTool::LogEvent("RankingList_click");
    VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "User_Processes", "RankingList", "click");
  } else if (name == "OverlayShop") {
    EventTool::LogEvent("Skin_click");
    VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "User_Processes", "skin", "click");
  }
  OverlayManager* manager = OverlayManager::script();
  if (!manager) return;
  // Asked before an instance is fetched or created, so a repeated click does not leave an unused
  // overlay behind.
  if (manager->HasVisibleOverlayThatMatches(target)) {
    LogTool::Log("Overlay already open", __FILE__, "ClickAction");
    return;
  }
  // Both paths start from the same template; only the choice between reused and fresh instance
  // differs.
  Overlay* overlay = _usedCache ? manager->GetCached(target) : manager->CreateInstance(target);
  manager->AddOverlay(overlay, false);
}
