#pragma once
// As XPBelt with the belt's front part, drawn over the character in menus.
#include "game/progression/xp/Belt.h"
#include "game/progression/xp/XPBelt.h"

class BeltFront : public XPBelt {
  ENG_TYPE(BeltFront, XPBelt)

 protected:
  const std::string& Picture(const BeltStep& step) const override { return step.secondaryImage; }
};
