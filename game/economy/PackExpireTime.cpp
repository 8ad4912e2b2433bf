/*
 * Drives a time-left text from a routine that rewrites it after each one-second wait.
 */
#include "game/economy/PackExpireTime.h"

#include <algorithm>

#include "engine/core/GameObject.h"

std::string PackExpireTime::Format(int seconds) {
  const int t = std::max(seconds, 0);
  // 90061 seconds are 25 hours, 1 minute and 1 second, and show as 1:1:1.
  const int hours = t / 3600 % 24;
  const int minutes = t / 60 % 60;
  return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(t % 60);
}

void PackExpireTime::OnEnable() {
  StartRoutine(ShowTimeLeft());
}

eng::Routine PackExpireTime::ShowTimeLeft() {
  // Tested again after each wait, so the routine ends by itself once it finds the object inactive.
  while (gameObject().activeInHierarchy()) {
    if (pack && text) text->SetText(Format(pack->GetSecondsToExpire()));
    co_await eng::WaitSeconds(1.0f);
  }
}
