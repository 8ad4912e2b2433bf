#pragma once
// A list of upgrades with lookups by exact class and step sums. The list holds at most one upgrade
// of each exact class; the lookup cache is built on the first lookup and kept for the asset's life.
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "engine/core/Asset.h"
#include "game/progression/upgrades/UpgradeTemplate.h"

class UpgradeTreeTemplate : public eng::Asset, public eng::ContentValidated {
  ENG_TYPE(UpgradeTreeTemplate, eng::Asset)

  std::vector<UpgradeTemplate*> upgrades;
  std::vector<UpgradeTemplate*> notLockedUpgrades;  // nothing reads it
  void Fields(eng::FieldVisitor& v) {
    v("upgrades", upgrades);
    v("notLockedUpgrades", notLockedUpgrades);
  }

  // The upgrade kinds the tree must and may hold (authoring checks; nothing calls them in play).
  virtual std::vector<const eng::TypeInfo*> GetRequiredUpgrades() { return {}; }
  virtual std::vector<const eng::TypeInfo*> GetValidUpgrades() { return {}; }

  bool HasUpgradeByType(std::type_index type);
  template <class T>
  bool HasUpgrade() {
    return HasUpgradeByType(typeid(T));
  }
  UpgradeTemplate* GetUpgradeByType(std::type_index type);
  template <class T>
  T* GetUpgrade() {
    return dynamic_cast<T*>(GetUpgradeByType(typeid(T)));
  }
  // Sums over the available upgrades of (total steps - 1) and of the current steps.
  long long GetTotalAmountOfSteps();
  long long GetCurrentTotalSteps();
  // Current over total steps of the available upgrades; 0 when there are none. Held in long long
  // and double: with two endless upgrades the total exceeds 32 bits.
  float GetTotalProgressOfSteps();
  bool AllStepsUpgraded() { return GetTotalProgressOfSteps() >= 1; }
  // A non-empty upgrade in list order that is available and has an affordable price.
  bool IsUpgradeable();

  // Authoring faults: an empty entry, two upgrades of one exact class, an upgrade of a kind the
  // valid kinds leave out (when they name any), a required kind missing.
  void ValidateContent(eng::ContentIssues& issues) override;

 private:
  void BuildCache();
  bool _cached = false;
  std::unordered_map<std::type_index, UpgradeTemplate*> _upgradesByType;
};
