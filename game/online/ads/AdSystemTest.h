#pragma once
// The ad system for testing: its two fake ads are set on the template.
#include "engine/core/Ref.h"
#include "game/online/ads/AdDataTest.h"
#include "game/online/ads/AdSystem.h"

class AdSystemTest : public AdSystem {
  ENG_TYPE_NS(AdSystemTest, AdSystem, "Tarnwick.Ads")

  eng::Ref<AdDataTest> _rewarded;
  eng::Ref<AdDataTest> _interstitial;

  void Fields(eng::FieldVisitor& v) {
    v("_rewarded", _rewarded);
    v("_interstitial", _interstitial);
  }

  AdData* interstitial() override { return _interstitial.Get(); }
  AdData* rewarded() override { return _rewarded.Get(); }
  void InitManager() override;
};
