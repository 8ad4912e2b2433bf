#pragma once
// The fighter's luck: the current step's value is the chance, from 0 to 1, that a hit on the
// player's fighter takes no life (a lucky escape). A distinct kind, so that an upgrade tree can
// find it by its class.
#include "game/progression/upgrades/UpgradeFloat.h"

class UpgradeGetLucky : public UpgradeFloat {
  ENG_TYPE(UpgradeGetLucky, UpgradeFloat)

  // The base checks, and every step's value a chance between 0 and 1.
  void ValidateContent(eng::ContentIssues& issues) override;
};
