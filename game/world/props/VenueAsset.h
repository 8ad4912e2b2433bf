#pragma once
// The root component of a venue decoration template. SetProgress receives the world progress ratio
// (0 to 1) at every segment change; empty in the base.
#include "engine/core/Component.h"

class VenueAsset : public eng::Component {
  ENG_TYPE(VenueAsset, eng::Component)

  virtual void SetProgress(float /*progress*/) {}
};
