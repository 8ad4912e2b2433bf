#pragma once
// One currency a CurrencyTracker follows, with the rule whose affordability sets its priority.
// Compared by value.
#include "engine/core/Reflection.h"

class Currency;
class PurchaseInfo;

struct TrackedCurrency {
  Currency* currency = nullptr;
  PurchaseInfo* purchaseInfo = nullptr;  // may be empty
  int amountGained = 0;                  // filled in the results of GetCurrenciesThatGained
  int priorityOffset = 0;
  void Fields(eng::FieldVisitor& v);

  // priorityOffset without a rule; + 1 when the rule cannot be afforded; + 2 when it can.
  int GetPriority() const;

  auto operator<=>(const TrackedCurrency&) const = default;
};
