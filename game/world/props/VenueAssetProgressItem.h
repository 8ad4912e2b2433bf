#pragma once
// One part of a decoration that grows more visible with the world's progress. Subclasses (the
// colour-lerping effects) show `ratio` in UpdateToVisibilityRatio.
#include "engine/core/Component.h"

class VenueAssetProgressItem : public eng::Component {
  ENG_TYPE(VenueAssetProgressItem, eng::Component)

  float ratio = 0;

  // Sets ratio, then UpdateToVisibilityRatio().
  void SetVisibilityRatio(float visibility) {
    ratio = visibility;
    UpdateToVisibilityRatio();
  }
  virtual void UpdateToVisibilityRatio() {}
};
