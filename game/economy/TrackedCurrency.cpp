/*
 * Turns affordability into a small step above the offset: an offset of 10 gives 10 without a rule,
 * 11 when unaffordable and 12 when affordable.
 */
#include "game/economy/TrackedCurrency.h"

#include "game/economy/Currency.h"
#include "game/economy/PurchaseInfo.h"

void TrackedCurrency::Fields(eng::FieldVisitor& v) {
  v("currency", currency);
  v("purchaseInfo", purchaseInfo);
  v("amountGained", amountGained);
  v("priorityOffset", priorityOffset);
}

int TrackedCurrency::GetPriority() const {
  if (!purchaseInfo) return priorityOffset;
  return CountedObject::SaturatingAdd(priorityOffset, purchaseInfo->CanAfford() ? 2 : 1);
}
