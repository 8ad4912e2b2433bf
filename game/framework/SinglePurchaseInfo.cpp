/*
 * Keeps the bought flag of a one-time purchase as text in the sync value found by _purchaseId, so
 * the object itself holds no bought state.
 */
#include "game/framework/SinglePurchaseInfo.h"

#include "game/framework/CloudPlayerPrefs.h"
#include "game/framework/TypeConversion.h"

using namespace Tarnwick::CloudPlayerPrefs;

bool SinglePurchaseInfo::IsBought() {
  // Asking also writes: an item that starts unlocked stores its flag on each query before the flag
  // is read.
  if (startUnlocked) BoughtPurchase();
  SyncValue* value = CloudPlayerPrefs::GetValueById(_purchaseId);
  return value && TypeConversion::GetBool(value->GetValue());
}

void SinglePurchaseInfo::BoughtPurchase() {
  if (SyncValue* value = CloudPlayerPrefs::GetValueById(_purchaseId)) value->SetValue("t");
}
