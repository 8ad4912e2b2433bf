/*
 * Follows the connection manager's change event while enabled and shows the target whenever no
 * connection is reported.
 */
#include "game/ui/ShowIfNoInternetConnection.h"

#include "game/online/InternetConnectionManager.h"

void ShowIfNoInternetConnection::OnEnable() {
  if (InternetConnectionManager* connection = InternetConnectionManager::script()) {
    connection->ConnectionChange.Add(this, &ShowIfNoInternetConnection::ShowOrHide);
    _subscribed = true;
  }
  ShowOrHide();
}

void ShowIfNoInternetConnection::OnDisable() {
  // HasInstance is asked before script(), so disabling during teardown touches the manager only
  // while it exists.
  if (_subscribed && InternetConnectionManager::HasInstance())
    if (InternetConnectionManager* connection = InternetConnectionManager::script())
      connection->ConnectionChange.Remove(this, &ShowIfNoInternetConnection::ShowOrHide);
  _subscribed = false;
}

void ShowIfNoInternetConnection::ShowOrHide() {
  eng::GameObject* shown = target.Get();
  if (!shown) return;
  // A missing manager counts as not connected, so the target is shown in that case.
  const bool connected = InternetConnectionManager::HasInstance() && InternetConnectionManager::script()->IsConnected();
  shown->SetActive(!connected);
}
