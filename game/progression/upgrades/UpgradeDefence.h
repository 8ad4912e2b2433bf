#pragma once
// A distinct kind of endless upgrade, so that an upgrade tree can find it by its class.
#include "game/progression/upgrades/UpgradeIntEndless.h"

class UpgradeDefence : public UpgradeIntEndless {
  ENG_TYPE(UpgradeDefence, UpgradeIntEndless)
};
