#pragma once
// The spacing rule of an end-point line of length d: ceil(d / preferredSpacing) items. EvenSpacing
// puts them every preferredSpacing from the start (the last short of the end); Fitted spreads them
// from the start to exactly the end, which needs at least two items: a line with room for one
// puts it at the start.
#include "engine/core/Asset.h"

namespace eng {
class Transform;
}

class PlaceholderEndpointPositioningInfo : public eng::Asset {
  ENG_TYPE_NS(PlaceholderEndpointPositioningInfo, eng::Asset, "Tarnwick.Placeholder")

  enum class SpacingMode { EvenSpacing = 0, Fitted = 1 };

  SpacingMode spacingMode = SpacingMode::EvenSpacing;
  float preferredSpacing = 1;
  void Fields(eng::FieldVisitor& v) {
    v("spacingMode", spacingMode);
    v("preferredSpacing", preferredSpacing);
  }

  // 0 for a spacing that is not positive (nothing would end the line).
  int GetSpawnAmount(const eng::Transform& start, const eng::Transform& end) const;
  float GetSpacing(const eng::Transform& start, const eng::Transform& end) const;
  // The offset from the start of item `index`, never past the end.
  eng::Vec3 GetPosition(const eng::Transform& start, const eng::Transform& end, int index) const;

  // The same rules on a plain length.
  int SpawnAmountFor(float length) const;
  float SpacingFor(float length) const;
};

ENG_ENUM(PlaceholderEndpointPositioningInfo::SpacingMode, {"EvenSpacing", 0}, {"Fitted", 1})
