#pragma once
// The game's upgrade: an upgrade with what the upgrade screens show of it.
#include <string>

#include "engine/core/Math.h"
#include "game/progression/upgrades/UpgradeTemplate.h"

class Product;

class UpgradeBrumlo : public UpgradeTemplate {
  ENG_TYPE(UpgradeBrumlo, UpgradeTemplate)

  std::string title;        // localization term of the name
  std::string description;  // localization term of the help text
  std::string icon;         // image path
  eng::Color color;
  std::string helpIcon;  // image path
  eng::Vec2 helpIconPivot;
  void Fields(eng::FieldVisitor& v);

  // The product that buys the next step (the upgrade screen's buttons sell it); none here.
  virtual Product* GetProduct() { return nullptr; }
};
