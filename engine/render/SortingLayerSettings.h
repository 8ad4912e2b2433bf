#pragma once
// The project's sorting layers as content names them: one data asset, read once at start-up and
// applied to the drawing's layers, so every renderer and canvas sorts by the same names.
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace eng {

class SortingLayers;

class SortingLayerSettings : public Asset {
  ENG_TYPE(SortingLayerSettings, Asset)

  // Layer names in drawing order: the first draws first. "Default" may stand anywhere in the list;
  // when it is left out it keeps order 0 below every listed layer.
  std::vector<std::string> layers;

  void Fields(FieldVisitor& v);
  // Gives each listed layer its place (its index, counted from "Default" when listed).
  void ApplyTo(SortingLayers& target) const;
};

}  // namespace eng
