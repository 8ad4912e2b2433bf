/*
 * Flips the sign of _speedX at the first charge at most, even when that charge comes in the air
 * and pushes nothing.
 */
#include "game/fighters/enemies/AIElephant.h"

void AIElephant::Charge() {
  if (_bursts == 0 && IsTargetToTheLeft()) _speedX = -_speedX;
  ++_bursts;
  if (Grounded()) AddOwnForce({_speedX, 500});
}
