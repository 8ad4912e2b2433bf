/*
 * Scales the sideways force by GetDeltaXToOrigin: 3 gives 300, -3 gives -300.
 */
#include "game/fighters/AIKangoroo.h"

void AIKangoroo::Jump() {
  if (Grounded()) AddOwnForce({GetDeltaXToOrigin() * 100, 1150});
}
