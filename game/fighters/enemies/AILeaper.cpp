/*
 * Leaps with a fixed force on a clip's call; a call that comes in the air is dropped, not saved
 * for landing.
 */
#include "game/fighters/enemies/AILeaper.h"

void AILeaper::Charge() {
  if (Grounded()) AddOwnForce({GetXDirectionToTarget() * LEAP_X, LEAP_Y});
}
