/*
 * Adds up small forces on each update, after the base call has refreshed the reach and territory
 * flags that gate them.
 */
#include "game/fighters/enemies/AIButterfly.h"

void AIButterfly::Charge() {
  AddOwnForce({GetXDirectionToTarget() * CHARGE, 0});
}

void AIButterfly::UpdateWhileAlive() {
  AITemplate::UpdateWhileAlive();
  if (Life() <= 0 || !isWithinReach || !isWithinTerritory) return;
  // LIFT is negative, which turns GroundingForce's press onto the surface into a push of 70 away
  // from it.
  GroundingForce(LIFT);
  StayOnLand(2, 0, false);
  if (GetDistToTarget() > DRIFT_BEYOND) AddOwnForce({GetXDirectionToTarget() * DRIFT, 0});
}
