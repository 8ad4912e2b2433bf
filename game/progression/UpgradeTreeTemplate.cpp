/*
 * Looks upgrades up through a map filled on first use, while the sums and the affordability check
 * walk the list itself and count only available upgrades.
 */
#include "game/progression/UpgradeTreeTemplate.h"

void UpgradeTreeTemplate::BuildCache() {
  if (_cached) return;
  // Later changes to the list do not reach the map.
  _cached = true;
  // Keyed by the object's actual class, so a lookup by base class finds nothing; emplace keeps the
  // first of two equal classes.
  for (UpgradeTemplate* u : upgrades)
    if (u) _upgradesByType.emplace(std::type_index(typeid(*u)), u);
}

bool UpgradeTreeTemplate::HasUpgradeByType(std::type_index type) {
  BuildCache();
  return _upgradesByType.count(type) != 0;
}

UpgradeTemplate* UpgradeTreeTemplate::GetUpgradeByType(std::type_index type) {
  BuildCache();
  auto it = _upgradesByType.find(type);
  return it == _upgradesByType.end() ? nullptr : it->second;
}

long long UpgradeTreeTemplate::GetTotalAmountOfSteps() {
  long long sum = 0;
  // An upgrade with 5 total steps adds 4. Endless ones add over two billion each, hence the 64-bit
  // sum.
  for (UpgradeTemplate* u : upgrades)
    if (u && u->Available()) sum += static_cast<long long>(u->GetTotalSteps()) - 1;
  return sum;
}

long long UpgradeTreeTemplate::GetCurrentTotalSteps() {
  long long sum = 0;
  for (UpgradeTemplate* u : upgrades)
    if (u && u->Available()) sum += u->CurrStep();
  return sum;
}

bool UpgradeTreeTemplate::IsUpgradeable() {
  for (UpgradeTemplate* u : upgrades) {
    if (!u || !u->Available()) continue;
    Price* price = u->GetPrice();
    if (price && price->CanAfford()) return true;
  }
  return false;
}
