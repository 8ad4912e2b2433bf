/*
 * Adds force only while grounded, so calls made in the air do nothing.
 */
#include "game/fighters/AILeaper.h"

void AILeaper::Charge() {
  if (Grounded()) AddOwnForce({GetXDirectionToTarget() * LEAP_X, LEAP_Y});
}
