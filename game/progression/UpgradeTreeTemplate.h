#pragma once
// A list of upgrades with lookups by exact class and step sums. The list holds at most one upgrade
// of each exact class; the lookup cache is built on the first lookup and kept for the asset's life.
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "game/progression/UpgradeTemplate.h"

class UpgradeTreeTemplate : public eng::Asset {
  ENG_TYPE(UpgradeTreeTemplate, eng::Asset)

  std::vector<UpgradeTemplate*> upgrades;
  std::vector<UpgradeTemplate*> notLockedUpgrades;  // nothing reads it
  void Fields(eng::FieldVisitor& v) {
    v("upgrades", upgrades);
    v("notLockedUpgrades", notLockedUpgrades);
  }

  bool HasUpgradeByType(std::type_index type);
  UpgradeTemplate* GetUpgradeByType(std::type_index type);
  template <class T>
  T* GetUpgrade() {
    return dynamic_cast<T*>(GetUpgradeByType(typeid(T)));
  }
  // Sums over the available upgrades of (total steps - 1) and of the current steps.
  long long GetTotalAmountOfSteps();
  long long GetCurrentTotalSteps();
  // A non-empty upgrade in list order that is available and has an affordable price.
  bool IsUpgradeable();

 private:
  void BuildCache();
  bool _cached = false;
  std::unordered_map<std::type_index, UpgradeTemplate*> _upgradesByType;
};
