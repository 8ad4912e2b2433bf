#pragma once
// Sizes the cells of the grid layout on its object to four a row across `targetTransform` when it
// starts: width = (target width - 3 x horizontal spacing) / 4, height = width x 1.3. A target too
// narrow for the spacing gives cells of no size rather than negative ones.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class FluidCellSize : public eng::Component {
  ENG_TYPE(FluidCellSize, eng::Component)

  static constexpr int COLUMNS = 4;
  static constexpr float HEIGHT_PER_WIDTH = 1.3f;

  eng::Ref<eng::RectTransform> targetTransform;
  void Fields(eng::FieldVisitor& v) { v("targetTransform", targetTransform); }

  void OnStart() override;
  // The cell for a target this wide with this horizontal spacing.
  static eng::Vec2 CellSizeFor(float targetWidth, float spacing);
};
