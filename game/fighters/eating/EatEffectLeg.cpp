/*
 * Shortens the leg from its length at creation: 8 at ratio 0.25 becomes 6.
 */
#include "game/fighters/eating/EatEffectLeg.h"

#include "game/fighters/body/Leg.h"

void EatEffectLeg::OnCreate() {
  if (Leg* leg = _leg.Get()) _initialLength = leg->Length();
}

void EatEffectLeg::UpdateToRatio() {
  if (Leg* leg = _leg.Get()) leg->SetLength(_initialLength * (1 - _ratio));
}
