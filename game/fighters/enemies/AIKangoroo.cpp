/*
 * Scales the sideways force by the signed distance to the start: 3 units to its right gives (-300,
 * 1150), and on it a straight hop.
 */
#include "game/fighters/enemies/AIKangoroo.h"

void AIKangoroo::Jump() {
  if (Grounded()) AddOwnForce({GetDeltaXToOrigin() * 100, 1150});
}
