/*
 * Pushes the bull sideways on a clip's call and, after each update's sensing, lets StayOnLand's
 * timer decide whether to check for ledges.
 */
#include "game/fighters/enemies/AIBull.h"

void AIBull::Charge() {
  AddOwnForce({GetXDirectionToTarget() * CHARGE, 0});
}

void AIBull::UpdateWhileAlive() {
  AITemplate::UpdateWhileAlive();
  StayOnLand(400, 0.1f, true);
}
