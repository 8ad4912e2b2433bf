/*
 * Ranks a tracked currency by its authored offset plus a bonus that depends on its purchase.
 */
#include "game/framework/TrackedCurrency.h"

#include "game/framework/Currency.h"
#include "game/framework/PurchaseInfo.h"

void TrackedCurrency::Fields(eng::FieldVisitor& v) {
  v("currency", currency);
  v("purchaseInfo", purchaseInfo);
  v("amountGained", amountGained);
  v("priorityOffset", priorityOffset);
}

int TrackedCurrency::GetPriority() const {
  if (!purchaseInfo) return priorityOffset;
  // An affordable purchase adds 2, any other adds 1: an offset of 5 gives 7 or 6, and stays 5
  // without a purchase.
  return CountedObject::SaturatingAdd(priorityOffset, purchaseInfo->CanAfford() ? 2 : 1);
}
