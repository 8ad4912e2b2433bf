/*
 * Looks the sync value up by id on each call and keeps no copy of the bought state here.
 */
#include "game/economy/SinglePurchaseInfo.h"

#include "game/sync/CloudPlayerPrefs.h"
#include "game/framework/utils/TypeConversion.h"

using namespace Tarnwick::CloudPlayerPrefs;

bool SinglePurchaseInfo::IsBought() {
  // Marked before the flag is read, so this same call already sees the mark.
  if (startUnlocked) BoughtPurchase();
  SyncValue* value = CloudPlayerPrefs::GetValueById(_purchaseId);
  return value && TypeConversion::GetBool(value->GetValue());
}

void SinglePurchaseInfo::BoughtPurchase() {
  if (SyncValue* value = CloudPlayerPrefs::GetValueById(_purchaseId)) value->SetValue("t");
}
