#pragma once
// Polls the platform's internet reachability once per real second (unaffected by time scaling) for
// the manager's life, the first time when it initialises. A change raises ConnectionChange, then
// Connected (reachable by either kind) or Disconnected. The status starts not reachable, so a
// device that starts online raises ConnectionChange and Connected at initialisation.
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/platform/Reachability.h"
#include "game/framework/managers/ManagerInstance.h"

class InternetConnectionManager : public ManagerInstance<InternetConnectionManager> {
  ENG_TYPE(InternetConnectionManager, ManagerInstance<InternetConnectionManager>)

  eng::Event<> ConnectionChange;
  eng::Event<> Connected;
  eng::Event<> Disconnected;

  void InitManager() override;
  bool IsConnected() const { return _currStatus != eng::NetworkReachability::NotReachable; }
  eng::NetworkReachability GetCurrentStatus() const { return _currStatus; }

  // One reading: stores a changed status and raises the events.
  void CheckConnection();

 private:
  eng::Routine Poll();
  eng::NetworkReachability _currStatus = eng::NetworkReachability::NotReachable;
};
