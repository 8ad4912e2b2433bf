#pragma once
// A distinct kind of finite upgrade, so that an upgrade tree can find it by its class.
#include "game/progression/upgrades/UpgradeFloat.h"

class UpgradeGetLucky : public UpgradeFloat {
  ENG_TYPE(UpgradeGetLucky, UpgradeFloat)
};
