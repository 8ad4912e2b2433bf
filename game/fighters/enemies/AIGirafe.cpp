/*
 * Leans on the target with a small force on each grounded update, so the push builds up for as
 * long as _push is set.
 */
#include "game/fighters/enemies/AIGirafe.h"

void AIGirafe::UpdateWhileAlive() {
  AITemplate::UpdateWhileAlive();
  if (Life() <= 0) return;
  StayOnLand(400, 0.1f, true);
  if (_push && Grounded()) AddOwnForce({forceX * GetXDirectionToTarget(), 0});
}
