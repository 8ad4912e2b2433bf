#pragma once
// The player's item inventory on the backend service, fetched once per run: at once when the
// backend account is signed in when this manager is created, else after the first sign-in that
// succeeds while it waits. A failed sign-in ends the wait (no retry) and a failed fetch leaves the
// inventory unloaded for the run; InventoryLoaded is raised only by a successful fetch.
#include <vector>

#include "engine/core/Event.h"
#include "game/framework/managers/ManagerInstance.h"
#include "sdk/BackendRecords.h"

namespace sdk {
struct BackendError;
}

class InventoryManager : public ManagerInstance<InventoryManager> {
  ENG_TYPE(InventoryManager, ManagerInstance<InventoryManager>)

  eng::Event<> InventoryLoaded;

  // The manager's own set-up, a log line, then ConnectToBackend.
  void OnCreate() override;
  void ConnectToBackend();
  void OnLoginSuccess();
  void OnLoginError();
  void GetUserInventorySuccess(const std::vector<sdk::InventoryItem>& items);
  void ServerError(const sdk::BackendError& error);

  bool IsLoaded() const { return _isLoaded; }
  // Empty until loaded.
  const std::vector<sdk::InventoryItem>& GetItems() const { return _items; }

 private:
  std::vector<sdk::InventoryItem> _items;
  bool _isLoaded = false;
};
