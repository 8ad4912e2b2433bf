/*
 * Puts the next world's number 60 units right of the boss marker: 520 against 460 for 10 levels.
 */
#include "game/ui/hud/WordProgressPanelHorizontal.h"

#include "engine/core/Transform.h"

void WordProgressPanelHorizontal::LayoutExtras(int levels) {
  if (nextWorldNumber)
    nextWorldNumber->transform().SetLocalPosition(eng::Vec3(STEP * static_cast<float>(levels) + NEXT_NUMBER_GAP, 0, 0));
}
