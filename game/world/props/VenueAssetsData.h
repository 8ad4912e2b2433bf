#pragma once
// One venue: the colour of the arena's rim and the decorations, in creation order (entries may be
// empty).
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "game/world/props/VenueAsset.h"

class VenueAssetsData : public eng::Asset {
  ENG_TYPE(VenueAssetsData, eng::Asset)

  // The level collection the venue belongs to; no behaviour reads it.
  eng::Asset* target = nullptr;
  eng::Color frameColor = eng::Color::White();
  std::vector<eng::Ref<VenueAsset>> assets;

  void Fields(eng::FieldVisitor& v) {
    v("target", target);
    v("frameColor", frameColor);
    v("assets", assets);
  }
};

// A catalogue of venues; no behaviour reads it.
class VenueAssetsDataCollection : public eng::Asset {
  ENG_TYPE(VenueAssetsDataCollection, eng::Asset)

  std::vector<VenueAssetsData*> assetData;

  void Fields(eng::FieldVisitor& v) { v("assetData", assetData); }
};
