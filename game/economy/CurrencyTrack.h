#pragma once
// Sums every increase of one currency from Init on; decreases are not counted and do not reduce the
// sum. Listens for as long as the track lives (it stops listening when destroyed).
#include <cstdint>

#include "game/economy/Currency.h"

class CurrencyTrack {
 public:
  Currency* currency = nullptr;
  int earned = 0;

  CurrencyTrack() = default;
  ~CurrencyTrack();
  CurrencyTrack(const CurrencyTrack&) = delete;
  CurrencyTrack& operator=(const CurrencyTrack&) = delete;

  // Remembers the currency and its amount and starts listening (once; a second Init moves to the
  // new currency).
  void Init(Currency* tracked);

 private:
  void Changed(CountedObject*);
  int _oldAmount = 0;
  uint64_t _token = 0;
};
