/*
 * Answers which upgrade has a given class, how far the available ones have come and whether one of
 * them can be paid for. Class lookups use a map filled once from the list, while the sums and the
 * price check walk the list on each call and so follow the current steps. The content checks
 * compare exact classes as well.
 */
#include "game/progression/upgrades/UpgradeTreeTemplate.h"

#include <algorithm>
#include <string>

void UpgradeTreeTemplate::BuildCache() {
  if (_cached) return;
  // Set even when the list is empty, so entries added after the first lookup are not found.
  _cached = true;
  // typeid of the dereferenced pointer gives the object's actual class, so asking for a base class
  // finds nothing. emplace keeps the first entry if a class occurs twice.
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
  // An upgrade starts on its first step, so 5 steps mean 4 purchases. That matches the highest
  // CurrStep of 4, which lets the ratio of the two sums reach 1.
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

float UpgradeTreeTemplate::GetTotalProgressOfSteps() {
  const long long total = GetTotalAmountOfSteps();
  if (total <= 0) return 0;
  return static_cast<float>(static_cast<double>(GetCurrentTotalSteps()) / static_cast<double>(total));
}

void UpgradeTreeTemplate::ValidateContent(eng::ContentIssues& issues) {
  const std::vector<const eng::TypeInfo*> valid = GetValidUpgrades();
  for (size_t i = 0; i < upgrades.size(); ++i) {
    const std::string field = "upgrades/" + std::to_string(i);
    UpgradeTemplate* u = upgrades[i];
    if (!u) {
      issues.Report(field, "expected an upgrade; the entry is not set");
      continue;
    }
    const eng::TypeInfo* type = &u->GetType();
    // Looks only at earlier entries, so a pair is reported once, at the later one; a third entry
    // of the same kind is reported against both others.
    for (size_t j = 0; j < i; ++j)
      if (upgrades[j] && &upgrades[j]->GetType() == type)
        issues.Report(field, "expected at most one upgrade of each kind; " + u->GetType().name +
                                 " is already entry " + std::to_string(j));
    // An empty list of valid kinds means that every kind is accepted.
    if (!valid.empty() && std::find(valid.begin(), valid.end(), type) == valid.end())
      issues.Report(field, "this tree takes no upgrade of the kind " + u->GetType().name);
  }
  for (const eng::TypeInfo* required : GetRequiredUpgrades()) {
    const bool held = std::any_of(upgrades.begin(), upgrades.end(),
                                  [&](UpgradeTemplate* u) { return u && &u->GetType() == required; });
    if (!held) issues.Report("upgrades", "expected an upgrade of the kind " + required->name);
  }
}

bool UpgradeTreeTemplate::IsUpgradeable() {
  for (UpgradeTemplate* u : upgrades) {
    if (!u || !u->Available()) continue;
    Price* price = u->GetPrice();
    // The price can be null, as for an endless upgrade without a product; such an entry does not
    // count as affordable.
    if (price && price->CanAfford()) return true;
  }
  return false;
}
