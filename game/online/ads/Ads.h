#pragma once
// The ads manager: on initialisation it instantiates the ad system listed for the active platform
// settings (see ManagerNativeInstance); code reaches the system through Ads::native(), which is
// empty when the platform has none. Lives for the whole run.
#include "game/framework/managers/ManagerNativeInstance.h"
#include "game/online/ads/AdSystem.h"

class Ads;
using AdsBase = ManagerNativeInstance<Ads, AdSystem>;

class Ads : public AdsBase {
  ENG_TYPE_NS(Ads, AdsBase, "Tarnwick.Ads")

  // The rewarded ad of the running system; nullptr without one.
  static AdData* Rewarded() {
    AdSystem* system = native();
    return system ? system->rewarded() : nullptr;
  }
};
