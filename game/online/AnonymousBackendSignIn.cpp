/*
 * Passes the component's start on to the manager's anonymous sign-in, or does nothing without a
 * manager.
 */
#include "game/online/AnonymousBackendSignIn.h"

#include "game/online/BackendManager.h"

void AnonymousBackendSignIn::OnStart() {
  if (BackendManager* manager = BackendManager::script()) manager->AnonymousSignIn();
}
