#pragma once
// The fighter's upgrade tree: attack (its step sets the player's strength), power punch (its
// availability unlocks the power move, its step sets the power move's bonus), defence (the
// player's life) and, optionally, luck (the chance that a hit takes no life). Each may be empty in
// content; readers test for that.
#include <algorithm>
#include <utility>
#include <vector>

#include "game/progression/upgrades/UpgradeAttack.h"
#include "game/progression/upgrades/UpgradeDefence.h"
#include "game/progression/upgrades/UpgradeGetLucky.h"
#include "game/progression/upgrades/UpgradePowerPunch.h"
#include "game/progression/upgrades/UpgradeTreeTemplate.h"

class CharacterUpgrades : public UpgradeTreeTemplate {
  ENG_TYPE(CharacterUpgrades, UpgradeTreeTemplate)

  UpgradeAttack* attack = nullptr;
  UpgradePowerPunch* powerPunch = nullptr;
  UpgradeDefence* defence = nullptr;
  UpgradeGetLucky* getLucky = nullptr;  // optional
  void Fields(eng::FieldVisitor& v) {
    v("attack", attack);
    v("powerPunch", powerPunch);
    v("defence", defence);
    v("getLucky", getLucky);
  }

  // The kinds the tree must hold: attack, power punch, defence, in this order.
  std::vector<const eng::TypeInfo*> GetRequiredUpgrades() override {
    return {&UpgradeAttack::StaticType(), &UpgradePowerPunch::StaticType(), &UpgradeDefence::StaticType()};
  }
  // The kinds it may hold: those, and luck.
  std::vector<const eng::TypeInfo*> GetValidUpgrades() override {
    std::vector<const eng::TypeInfo*> kinds = GetRequiredUpgrades();
    kinds.push_back(&UpgradeGetLucky::StaticType());
    return kinds;
  }

  // The tree's rules, and each of the three named upgrades set and listed in `upgrades` (the
  // fighter reads the named ones, the screens and conditions walk the list).
  void ValidateContent(eng::ContentIssues& issues) override {
    UpgradeTreeTemplate::ValidateContent(issues);
    const std::pair<const char*, UpgradeTemplate*> named[] = {
        {"attack", attack}, {"powerPunch", powerPunch}, {"defence", defence}};
    if (getLucky && std::find(upgrades.begin(), upgrades.end(), getLucky) == upgrades.end())
      issues.Report("getLucky", "expected an upgrade that `upgrades` also lists; " + getLucky->name + " is not there");
    for (const auto& [field, upgrade] : named) {
      if (!upgrade)
        issues.Report(field, "expected an upgrade; the fighter reads this one");
      else if (std::find(upgrades.begin(), upgrades.end(), upgrade) == upgrades.end())
        issues.Report(field,
                      "expected an upgrade that `upgrades` also lists; " + upgrade->name + " is not there");
    }
  }
};
