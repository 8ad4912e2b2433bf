#pragma once
// A decoration whose items take the world progress as their visibility ratio, in order.
#include <vector>

#include "engine/core/Ref.h"
#include "game/world/props/VenueAsset.h"
#include "game/world/props/VenueAssetProgressItem.h"

class VenueAssetsProgress : public VenueAsset {
  ENG_TYPE(VenueAssetsProgress, VenueAsset)

  std::vector<eng::Ref<VenueAssetProgressItem>> _items;

  void Fields(eng::FieldVisitor& v) { v("_items", _items); }

  void SetProgress(float progress) override {
    for (auto& item : _items)
      if (VenueAssetProgressItem* live = item.Get()) live->SetVisibilityRatio(progress);
  }
};
