/*
 * Picks the charge's side by the parity of _bursts: a target on the left makes the first count 2,
 * which goes left, and the next, 3, goes right.
 */
#include "game/fighters/enemies/AICrocodile.h"

void AICrocodile::Charge() {
  if (_bursts == 0 && IsTargetToTheLeft()) ++_bursts;
  ++_bursts;
  if (Grounded()) AddOwnForce({_bursts % 2 == 1 ? CHARGE : -CHARGE, 100});
}
