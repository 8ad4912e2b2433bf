/*
 * Turns the connection manager's events into this add-on's vote; without a manager the vote stays
 * as it was.
 */
#include "game/ui/buttons/ButtonNeedsInternetConnection.h"

#include "game/online/InternetConnectionManager.h"

void ButtonNeedsInternetConnection::AllComponentsPrepared() {
  ButtonComponent::AllComponentsPrepared();
  InternetConnectionManager* connection = InternetConnectionManager::script();
  if (!connection) return;
  // Keeps a repeated call from subscribing twice.
  if (!_subscribed) {
    connection->Connected.Add(this, &ButtonNeedsInternetConnection::IsConnected);
    connection->Disconnected.Add(this, &ButtonNeedsInternetConnection::IsDisconnected);
    _subscribed = true;
  }
  // The events report later changes, so the present state has to be read once here.
  if (!connection->IsConnected()) AllowClick(false);
}

void ButtonNeedsInternetConnection::OnDestroy() {
  // The manager may be gone before this button is.
  if (_subscribed && InternetConnectionManager::HasInstance())
    if (InternetConnectionManager* connection = InternetConnectionManager::script()) {
      connection->Connected.Remove(this);
      connection->Disconnected.Remove(this);
    }
  ButtonComponent::OnDestroy();
}
