#include "game/fighters/eating/Eatable.h"

#include <algorithm>
#include <cmath>

void Eatable::OnStart() {
  _ratio = 0;
  UpdateToRatio();
}

void Eatable::Revert() {
  _ratio = 0;
  UpdateToRatio();
}

void Eatable::Advance(float bites) {
  // A division in floating point: with no bites to eat it all up any bite is infinite, capped at 1.
  float step = bites / static_cast<float>(bitesToEatItAllUp);
  if (std::isnan(step)) step = 0;  // no damage on an effect that takes no bites
  _ratio = std::min(_ratio + step, 1.0f);
  // Within half a bite of the end counts as eaten up: the last of bitesToEatItAllUp bites summed in
  // floating point may fall short of 1 by a rounding error.
  if (step > 0 && 1 - _ratio < step / 2) _ratio = 1;
  UpdateToRatio();
}

void Eatable::Eat() {
  Advance(1);
}

void Eatable::DealDamage(int amount) {
  Advance(static_cast<float>(amount));
}

void Eatable::SetRatio(float ratio) {
  _ratio = std::isnan(ratio) ? _ratio : std::min(ratio, 1.0f);
  UpdateToRatio();
}
