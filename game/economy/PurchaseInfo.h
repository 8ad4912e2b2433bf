#pragma once
// A purchase rule: holds or computes a price, tests affordability, spends the currency and marks
// the purchase. A data asset shared by the products that use it.
#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "game/economy/Price.h"

class PurchaseInfo : public eng::Asset {
  ENG_TYPE(PurchaseInfo, eng::Asset)

  // Raised after every completed purchase, paid or free.
  eng::Event<> OnBuy;

  // Paid (giveForFree false): only when CanAfford() and CanBuy() both hold, spends the price;
  // otherwise returns false at once, having spent, marked and raised nothing. Then, for paid and
  // free purchases alike, BoughtPurchase() and OnBuy; true.
  bool Buy(bool giveForFree);
  // BoughtPurchase(), then OnBuy.
  void GiveForFree();

  virtual void BoughtPurchase() {}
  // Spends the price when it has a currency; false when the currency refused.
  virtual bool SpendCurrency();
  virtual bool CanAfford() { return GetPrice().CanAfford(); }
  virtual bool CanBuy() { return true; }
  virtual Price& GetPrice() = 0;
  // What the player owns of the price's currency; 0 without a currency.
  int GetCurrentPriceCurrencyAmount();
};
