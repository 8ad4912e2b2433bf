/*
 * Applies the shared circle formula: 4 items stand 90 degrees apart.
 */
#include "game/world/placeholders/PlaceholderPositioningCircular.h"

eng::Vec3 PlaceholderPositioningCircular::GetPosition(int index, int amount) {
  return OnCircle(index, amount, radius);
}
