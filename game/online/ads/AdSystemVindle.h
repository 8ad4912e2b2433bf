#pragma once
// The ad system of the publisher's platform: two children "AdDataVindleInterstitial" and
// "AdDataVindleRewarded", created at initialisation.
#include "engine/core/Ref.h"
#include "game/online/ads/AdDataVindle.h"
#include "game/online/ads/AdSystem.h"

class AdSystemVindle : public AdSystem {
  ENG_TYPE_NS(AdSystemVindle, AdSystem, "Tarnwick.Ads")

  AdData* interstitial() override { return _interstitial.Get(); }
  AdData* rewarded() override { return _rewarded.Get(); }
  void InitManager() override;

 private:
  eng::Ref<AdDataVindleInterstitial> _interstitial;
  eng::Ref<AdDataVindleRewarded> _rewarded;
};
