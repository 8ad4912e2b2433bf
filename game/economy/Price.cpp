/*
 * Reads each cost through the virtual GetCostAmount, so a derived price changes spending,
 * affordability, text and progress together. A missing currency counts as free when paying and as
 * nothing owned when measuring progress.
 */
#include "game/economy/Price.h"

#include <algorithm>

#include "game/economy/Currency.h"
#include "game/framework/utils/StringUtils.h"

void Price::Fields(eng::FieldVisitor& v) {
  v("_currency", _currency);
  v("_amount", _amount);
}

std::string Price::ToString() const {
  return "price_" + (_currency ? _currency->GetId() : std::string());
}

bool Price::SpendCurrency() {
  return _currency ? _currency->Remove(GetCostAmount()) : true;
}

bool Price::CanAfford() const {
  return !_currency || _currency->CanAfford(GetCostAmount());
}

std::string Price::GetFormattedPrice() const {
  return Tarnwick::Utils::StringUtils::FormatAsCoins(static_cast<float>(GetCostAmount()));
}

void Price::SetAmount(int amount) {
  _amount = amount;
  OnAmountUpdate.Invoke();
}

float Price::GetProgress() const {
  const int owned = _currency ? _currency->Amount() : 0;
  // Tested before the cost, so owning nothing reads 0 even when the cost is 0.
  if (owned == 0) return 0;
  const int cost = GetCostAmount();
  if (cost <= 0) return 1;
  return std::clamp(static_cast<float>(owned) / static_cast<float>(cost), 0.0f, 1.0f);
}

int Price::AmountRemainingToBuy() const {
  const int owned = _currency ? _currency->Amount() : 0;
  // With a cost of 50, owning 20 leaves 30, while owning 80 gives -30, which is raised to 0.
  return std::max(0, CountedObject::SaturatingSubtract(GetCostAmount(), owned));
}
