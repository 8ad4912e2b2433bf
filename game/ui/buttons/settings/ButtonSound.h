#pragma once
// The sound of a button's click or refusal: a random sound with nothing of its own, so templates
// can be told apart from other sounds.
#include "game/sound/RandomSound.h"

class ButtonSound : public RandomSound {
  ENG_TYPE(ButtonSound, RandomSound)
};
