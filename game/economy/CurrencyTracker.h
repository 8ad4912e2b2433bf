#pragma once
// Remembers the amounts of a list of currencies when it starts and later answers which of them grew
// and by how much. The start values are taken once.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "game/economy/TrackedCurrency.h"

class CurrencyTracker : public eng::Component {
  ENG_TYPE(CurrencyTracker, eng::Component)

  // Entries must differ in at least one field (the start values are keyed by the whole entry).
  std::vector<TrackedCurrency> currencyTypesToTrack;
  void Fields(eng::FieldVisitor& v) { v("currencyTypesToTrack", currencyTypesToTrack); }

  void OnStart() override;
  // For each entry, in list order, whose currency now holds more than at the start: a copy with
  // amountGained = now - start.
  std::vector<TrackedCurrency> GetCurrenciesThatGained();

 private:
  std::map<TrackedCurrency, int> _startValues;
};
