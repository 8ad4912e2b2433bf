#pragma once
// A piece that disappears when eaten up and shows again below a ratio of 1.
#include "game/fighters/eating/Eatable.h"

class EatEffectHide : public Eatable {
  ENG_TYPE(EatEffectHide, Eatable)

  void UpdateToRatio() override;
};
