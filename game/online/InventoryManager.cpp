/*
 * Fetches the player's items once the backend account is signed in. Creation either goes straight
 * to OnLoginSuccess or subscribes to both sign-in outcomes, and whichever arrives first ends both
 * subscriptions. A success then sends the inventory request, whose answer fills _items or is
 * logged as an error.
 */
#include "game/online/InventoryManager.h"

#include "game/online/BackendManager.h"
#include "game/online/BindAnswer.h"
#include "sdk/BackendClient.h"
#include "sdk/Services.h"

void InventoryManager::OnCreate() {
  ManagerInstance<InventoryManager>::OnCreate();
  Log("InventoryManager created; waiting for the backend sign-in");
  ConnectToBackend();
}

void InventoryManager::ConnectToBackend() {
  BackendManager* backend = BackendManager::script();
  if (!backend) return;
  // The success event is not raised again for a sign-in that is already done, so waiting for it
  // here could leave the inventory unloaded.
  if (backend->IsClientLoggedIn()) {
    OnLoginSuccess();
    return;
  }
  backend->onLoginSuccess.Add(this, &InventoryManager::OnLoginSuccess);
  backend->onLoginError.Add(this, &InventoryManager::OnLoginError);
}

void InventoryManager::OnLoginSuccess() {
  Log("OnLoginSuccess();");
  if (BackendManager::HasInstance()) {
    BackendManager* backend = BackendManager::script();
    // Both handlers go together, so a later sign-in in the same run does not start a second fetch.
    backend->onLoginSuccess.Remove(this, &InventoryManager::OnLoginSuccess);
    backend->onLoginError.Remove(this, &InventoryManager::OnLoginError);
  }
  sdk::BackendClient* client = sdk::Services::Backend();
  if (!client) {
    Log("ServerError(); no backend service on this platform");
    return;
  }
  // Both answers are bound through handles, so one that arrives after this manager is destroyed is
  // dropped.
  client->GetUserInventory(BindAnswer(this, &InventoryManager::GetUserInventorySuccess),
                           BindAnswer(this, &InventoryManager::ServerError));
}

void InventoryManager::OnLoginError() {
  Log("OnLoginError();");
  if (!BackendManager::HasInstance()) return;
  BackendManager* backend = BackendManager::script();
  backend->onLoginSuccess.Remove(this, &InventoryManager::OnLoginSuccess);
  backend->onLoginError.Remove(this, &InventoryManager::OnLoginError);
}

void InventoryManager::GetUserInventorySuccess(const std::vector<sdk::InventoryItem>& items) {
  Log("GetUserInventorySuccess();");
  _isLoaded = true;
  _items = items;
  // Raised last, so listeners already find IsLoaded true and the new items in place.
  InventoryLoaded();
}

void InventoryManager::ServerError(const sdk::BackendError& error) {
  Log("ServerError();");
  Log("error.ErrorMessage : " + error.errorMessage);
}
