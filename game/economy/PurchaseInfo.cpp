/*
 * Runs a paid purchase in a fixed order: check, spend, mark, announce. OnBuy listeners therefore
 * run after BoughtPurchase.
 */
#include "game/economy/PurchaseInfo.h"

#include "game/economy/Currency.h"

bool PurchaseInfo::Buy(bool giveForFree) {
  if (!giveForFree) {
    // Both checks come before spending, so a purchase that CanBuy forbids costs nothing.
    if (!CanAfford() || !CanBuy()) return false;
    if (!SpendCurrency()) return false;
  }
  GiveForFree();
  return true;
}

void PurchaseInfo::GiveForFree() {
  BoughtPurchase();
  OnBuy.Invoke();
}

bool PurchaseInfo::SpendCurrency() {
  Price& price = GetPrice();
  return price.GetCurrency() ? price.SpendCurrency() : true;
}

int PurchaseInfo::GetCurrentPriceCurrencyAmount() {
  Currency* currency = GetPrice().GetCurrency();
  return currency ? currency->Amount() : 0;
}
