#include "game/fighters/AIHorse.h"

void AIHorse::Charge() {
  if (Grounded()) AddOwnForce({GetXDirectionToTarget() * LEAP_X, LEAP_Y});
}
