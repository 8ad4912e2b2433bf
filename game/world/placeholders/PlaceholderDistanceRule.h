#pragma once
// A spacing rule kept for content: EvenSpacing gives `spacing`, Fitted amount / length. Nothing in
// play reads it.
#include "engine/core/Asset.h"

class PlaceholderDistanceRule : public eng::Asset {
  ENG_TYPE_NS(PlaceholderDistanceRule, eng::Asset, "Tarnwick.Placeholder")

  enum class SpacingMode { EvenSpacing = 0, Fitted = 1 };
  SpacingMode spacingMode = SpacingMode::EvenSpacing;
  float spacing = 1;
  void Fields(eng::FieldVisitor& v) {
    v("spacingMode", spacingMode);
    v("spacing", spacing);
  }

  // Fitted with a length of 0 gives 0.
  float GetSpacing(int amount, float length) const {
    if (spacingMode == SpacingMode::EvenSpacing) return spacing;
    return length != 0 ? static_cast<float>(amount) / length : 0;
  }
};

ENG_ENUM(PlaceholderDistanceRule::SpacingMode, {"EvenSpacing", 0}, {"Fitted", 1})
