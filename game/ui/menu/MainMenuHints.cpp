/*
 * Starts a hint routine when the logo reports Done; each round stores a term in the inherited
 * message and sends it.
 */
#include "game/ui/menu/MainMenuHints.h"

void MainMenuHints::OnStart() {
  if (Breaker* logo = _logo.Get()) logo->Done.Add(this, &MainMenuHints::LogoDone);
}

void MainMenuHints::OnDestroy() {
  NotificationSender::OnDestroy();
  if (Breaker* logo = _logo.Get()) logo->Done.Remove(this, &MainMenuHints::LogoDone);
}

void MainMenuHints::LogoDone() {
  if (hints.empty()) return;
  // A repeated Done restarts the cycle instead of running two at once.
  StopAllRoutines();
  StartRoutine(CycleHints());
}

eng::Routine MainMenuHints::CycleHints() {
  size_t i = 0;
  co_await eng::WaitSeconds(HINT_INTERVAL);
  while (!hints.empty()) {
    // The list may have shrunk during the wait, so the index is checked again before use.
    if (i >= hints.size()) i = 0;
    message = hints[i];
    SendMessage();
    i = (i + 1) % hints.size();
    co_await eng::WaitSeconds(HINT_INTERVAL);
  }
}
