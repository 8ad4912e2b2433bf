/*
 * Keeps one persistent hub that times a start-up window, reports the cause of the player's death
 * to two analytics targets and stores a tutorial flag. The cause passes from diedFlg through
 * RecordPlayerDeath to DeadEvent, in that order.
 */
#include "game/publisher/BrumloEvent.h"

#include "engine/core/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/PersistentComponent.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"

BrumloEvent* BrumloEvent::Instance() {
  if (s_instance) return s_instance.Get();
  s_instance.Reset(CreatePersistentComponent<BrumloEvent>("BrumloEvent"));
  return s_instance.Get();
}

void BrumloEvent::OnDestroy() {
  // Another hub being destroyed must not clear the reference to the stored one.
  if (s_instance == this) s_instance.Reset();
}

void BrumloEvent::Init() {
  // Without this, a repeated Init would leave the earlier routine running, and it would zero the
  // flag too soon.
  StopRoutine(_window);
  _window = StartRoutine(TimeRewardWindow());
}

eng::Routine BrumloEvent::TimeRewardWindow() {
  timeRewardFlg = 1;
  co_await eng::WaitSeconds(TIME_REWARD_WINDOW_SECONDS);
  timeRewardFlg = 0;
}

void BrumloEvent::RecordPlayerDeath() {
  _playerDiedFlg = diedFlg;
}

void BrumloEvent::DeadEvent(int world, int small) {
  int cause = _playerDiedFlg.value_or(diedFlg);
  // Cleared before the cause is checked, so even a rejected cause cannot carry over to the next
  // death.
  _playerDiedFlg.reset();
  if (cause != 1 && cause != 2) {
    LogTool::Log("diedFlg=" + std::to_string(cause), __FILE__, "DeadEvent");
    return;
  }
  std::string text = cause == 1 ? "fail_wall" : "fail_warter";
  std::string w = std::to_string(world);
  std::string l = std::to_string(small);
  // World 2, level 5 is sent as "stage2" with "5" here, and as "level_2_5" below.
  VindleAnalyticsManager::DesignEvent(VindleLogType::CloudAnalytics, "stage" + w, l, text);
  VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "User_Processes", "level_" + w + "_" + l,
                                      text);
}

bool BrumloEvent::howToPlayFirstFlg() {
  return eng::Prefs::GetInt(HOW_TO_PLAY_FIRST_KEY, 1) == 1;
}

void BrumloEvent::SethowToPlayFirstFlg(bool value) {
  if (!value) eng::Prefs::SetInt(HOW_TO_PLAY_FIRST_KEY, 0);
}
