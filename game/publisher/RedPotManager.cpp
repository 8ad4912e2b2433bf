/*
 * Decides whether the more-games badge shows by comparing a stored number with an online one.
 * InitRedpot compares them once and keeps the answer in static flags, which outlive the component;
 * BoolRedPodShow and RedClick run it when needed, so callers need not. A click is logged by
 * whether the badge was showing, then hides it and stores the online number for later runs.
 */
#include "game/publisher/RedPotManager.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Prefs.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/StaticOnlineParams.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"
#include "game/publisher/VindleUtils.h"

RedPotManager* RedPotManager::Instance() {
  if (!s_instance) {
    eng::GameObject* go = eng::Engine::Current().CreateObject("RedPotManager");
    eng::DontDestroyOnLoad(go);
    s_instance.Reset(go->AddComponent<RedPotManager>());
  }
  return s_instance.Get();
}

void RedPotManager::OnDestroy() {
  if (s_instance == this) s_instance.Reset();
}

int RedPotManager::OnlineFlag() {
  const std::string text = VindleUtils::OnlineParametersString(StaticOnlineParams::GET_MOREGAMES);
  // A missing value counts as 1 and, unlike a malformed one, is not logged as a warning.
  if (text.empty()) return 1;
  int value = 0;
  // The whole text must be a number: "12" is accepted, while "12x" and " 12" are refused.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    eng::Debug::LogWarning("RedPotManager: the online value getmoregames is not a number; 1 is used");
    return 1;
  }
  return value;
}

bool RedPotManager::BoolRedPodShow() {
  if (!initFlg) InitRedpot();
  return showFlg;
}

void RedPotManager::InitRedpot() {
  initFlg = true;
  const int online = OnlineFlag();
  const int local = eng::Prefs::GetInt(FLAG_KEY, 0);
  // With nothing stored, 0 < 1 shows the badge. A click then stores 1, and later runs hide it
  // until the online value is at least 2.
  showFlg = local < online;
  LogTool::Log("flg_online = " + std::to_string(online), __FILE__, "InitRedpot");
  LogTool::Log("localflg " + std::to_string(local), __FILE__, "InitRedpot");
  LogTool::Log(std::string(showFlg ? "Show Red  GMG_Flg  " : "Close Red  GMG_Flg  ") +
                   std::to_string(online) + "localflg  " + std::to_string(local),
               __FILE__, "InitRedpot");
}

void RedPotManager::OnClick(eng::GameObject* red) {
  eng::Platform::OpenURL("");
  RedClick();
  // RedClick has left showFlg false by now, so this deactivates the badge.
  if (red) red->SetActive(BoolRedPodShow());
}

void RedPotManager::RedClick() {
  // A click can come before the badge state was asked for; without this, showFlg would still be
  // false and the click would be logged as "initiative".
  if (!initFlg) InitRedpot();
  const int online = OnlineFlag();
  VindleAnalyticsManager* analytics = VindleAnalyticsManager::Instance();
  const int targets = VindleLogType::Analytics + VindleLogType::CloudAnalytics;
  if (showFlg) {
    if (analytics) analytics->LogEvent(targets, "getmoreskin_click", "red");
    showFlg = false;
  } else if (analytics) {
    analytics->LogEvent(targets, "getmoreskin_click", "initiative");
  }
  eng::Prefs::SetInt(FLAG_KEY, online);
}
