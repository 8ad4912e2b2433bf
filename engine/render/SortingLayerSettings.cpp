/*
 * Turns positions in a list of names into layer orders relative to "Default".
 */
#include "engine/render/SortingLayerSettings.h"

#include <algorithm>

#include "engine/render/SortingLayers.h"

namespace eng {

void SortingLayerSettings::Fields(FieldVisitor& v) {
  v("layers", layers);
}

void SortingLayerSettings::ApplyTo(SortingLayers& target) const {
  auto def = std::find(layers.begin(), layers.end(), SortingLayers::DEFAULT);
  // For Back, Default, Front the base is -1, giving Back -1 and Front 1; without Default the first
  // name gets 1.
  const int base = def == layers.end() ? 1 : -static_cast<int>(def - layers.begin());
  for (size_t i = 0; i < layers.size(); ++i)
    if (!layers[i].empty() && layers[i] != SortingLayers::DEFAULT) target.Set(layers[i], base + static_cast<int>(i));
}

}  // namespace eng
