#pragma once
// What a purchase costs: a currency and an amount, held inside purchase rules. A price without a
// currency is free: it can always be afforded and spending it does nothing.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"

class Currency;

class Price {
 public:
  Currency* _currency = nullptr;
  int _amount = 0;
  // Raised by SetAmount.
  eng::Event<> OnAmountUpdate;

  virtual ~Price() = default;
  void Fields(eng::FieldVisitor& v);

  // "price_" + the currency's GetId() (price_co_coins for the coins); "price_" without a currency.
  virtual std::string ToString() const;
  virtual int GetCostAmount() const { return _amount; }
  // The currency's refusing Remove of the cost: false, with its cannot-afford event, when it holds
  // too little. True without a currency (nothing to pay).
  virtual bool SpendCurrency();

  bool CanAfford() const;
  // StringUtils::FormatAsCoins of the cost.
  std::string GetFormattedPrice() const;
  Currency* GetCurrency() const { return _currency; }
  void SetCountedObject(Currency* currency) { _currency = currency; }
  void SetAmount(int amount);
  // 0 when nothing is owned (or there is no currency); else 1 for a cost of 0 or less; else owned /
  // cost clamped to 0..1.
  float GetProgress() const;
  // max(0, amount - owned); the amount itself without a currency.
  int AmountRemainingToBuy() const;
};
