#pragma once
// A booster panel that shows and hides with its UI animation as the UI states change.
#include "game/framework/StateControllerForUIAnimation.h"

class BoosterPanel : public StateControllerForUIAnimation {
  ENG_TYPE(BoosterPanel, StateControllerForUIAnimation)
};
