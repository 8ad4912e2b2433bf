#include "game/fighters/AIDeer.h"

void AIDeer::Charge() {
  if (Grounded()) AddOwnForce({GetXDirectionToTarget() * LEAP_X, LEAP_Y});
}
