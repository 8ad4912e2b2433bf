/*
 * Adds up gains by comparing each new amount with the last one seen.
 */
#include "game/economy/CurrencyTrack.h"

CurrencyTrack::~CurrencyTrack() {
  if (currency && _token) currency->OnChange.Remove(_token);
}

void CurrencyTrack::Init(Currency* tracked) {
  if (currency && _token) currency->OnChange.Remove(_token);
  currency = tracked;
  _token = 0;
  if (!currency) return;
  _oldAmount = currency->Amount();
  // The callback captures this, so it has to be removed by its token before the track goes away.
  _token = currency->OnChange.Add([this](CountedObject* changed) { Changed(changed); });
}

void CurrencyTrack::Changed(CountedObject*) {
  const int now = currency->Amount();
  const int gained = CountedObject::SaturatingSubtract(now, _oldAmount);
  if (gained > 0) earned = CountedObject::SaturatingAdd(earned, gained);
  // Updated after a loss too: 10 to 4 to 9 earns 5.
  _oldAmount = now;
}
