/*
 * Computes one cell size from the target's width at start and writes it to the grid; later width
 * changes are not followed.
 */
#include "game/ui/pagers/FluidCellSize.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutGroup.h"

eng::Vec2 FluidCellSize::CellSizeFor(float targetWidth, float spacing) {
  // A target of 430 with spacing 10 gives (430 - 30) / 4 = 100, so a cell of 100 x 130.
  float width = (targetWidth - static_cast<float>(COLUMNS - 1) * spacing) / static_cast<float>(COLUMNS);
  // Needed before the clamp: std::max would return a NaN width unchanged.
  if (!std::isfinite(width)) width = 0;
  width = std::max(width, 0.0f);
  return {width, width * HEIGHT_PER_WIDTH};
}

void FluidCellSize::OnStart() {
  auto* grid = gameObject().GetComponent<eng::GridLayoutGroup>();
  if (!grid || !targetTransform) {
    eng::Debug::LogWarning("FluidCellSize on " + gameObject().name + " needs a grid layout and a target");
    return;
  }
  grid->cellSize = CellSizeFor(targetTransform->rect().width, grid->spacing.x);
  grid->MarkLayoutForRebuild();
}
