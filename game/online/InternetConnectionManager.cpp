/*
 * Runs an endless routine that reads the reachability, compares it with the stored status and
 * raises events on a difference.
 */
#include "game/online/InternetConnectionManager.h"

void InternetConnectionManager::InitManager() {
  ManagerInstance<InternetConnectionManager>::InitManager();
  StartRoutine(Poll());
}

void InternetConnectionManager::CheckConnection() {
  const eng::NetworkReachability now = eng::Reachability::internetReachability();
  if (now == _currStatus) return;
  // Stored before the events are raised, so a handler that asks IsConnected gets the new answer. A
  // switch between two reachable kinds raises Connected again.
  _currStatus = now;
  ConnectionChange();
  if (IsConnected())
    Connected();
  else
    Disconnected();
}

eng::Routine InternetConnectionManager::Poll() {
  for (;;) {
    CheckConnection();
    co_await eng::WaitRealtime(1.0f);
  }
}
