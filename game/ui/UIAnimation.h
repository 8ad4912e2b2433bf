#pragma once
// The UI variant of BaseAnimation: an element of the user interface.
#include "game/ui/BaseAnimation.h"

class UIAnimation : public BaseAnimation {
  ENG_TYPE(UIAnimation, BaseAnimation)
};
