/*
 * Compares current amounts with a snapshot taken at start. The start value is found by the whole
 * entry, so an entry edited in between no longer finds its own.
 */
#include "game/economy/CurrencyTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/economy/Currency.h"

void CurrencyTracker::OnStart() {
  _startValues.clear();
  for (const TrackedCurrency& entry : currencyTypesToTrack) {
    if (!entry.currency) continue;
    // emplace keeps the first value when the key is already there, so a duplicate is reported and
    // changes nothing.
    auto [it, added] = _startValues.emplace(entry, entry.currency->Amount());
    if (!added)
      eng::Debug::LogError("CurrencyTracker on " + gameObject().name +
                           " lists the same entry twice; make each entry differ in at least one field");
  }
}

std::vector<TrackedCurrency> CurrencyTracker::GetCurrenciesThatGained() {
  std::vector<TrackedCurrency> gained;
  for (const TrackedCurrency& entry : currencyTypesToTrack) {
    auto it = _startValues.find(entry);
    // Entries without a currency were not recorded at start and drop out here, before the pointer
    // is used.
    if (it == _startValues.end()) continue;
    const int now = entry.currency->Amount();
    if (now <= it->second) continue;
    TrackedCurrency copy = entry;
    copy.amountGained = CountedObject::SaturatingSubtract(now, it->second);
    gained.push_back(copy);
  }
  return gained;
}
