#pragma once
// Test buttons of the ad framework. AdShowButton shows the rewarded ad with the placement "default"
// (an interstitial click only logs: interstitials are never shown); AdCacheButton only logs.
// Both write a debug marker at error level on every click, so the click stands out in a device log.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

enum class AdButtonType { INTERSTITIAL = 0, REWARDED = 1 };

class AdShowButton : public eng::Component, public eng::IPointerClickHandler {
  ENG_TYPE_NS(AdShowButton, eng::Component, "Tarnwick.Ads")

  AdButtonType _adType = AdButtonType::INTERSTITIAL;
  void Fields(eng::FieldVisitor& v) { v("_adType", _adType); }

  void OnPointerClick(eng::PointerEventData& e) override;
};

class AdCacheButton : public eng::Component, public eng::IPointerClickHandler {
  ENG_TYPE_NS(AdCacheButton, eng::Component, "Tarnwick.Ads")

  AdButtonType _adType = AdButtonType::INTERSTITIAL;
  void Fields(eng::FieldVisitor& v) { v("_adType", _adType); }

  void OnPointerClick(eng::PointerEventData& e) override;
};

ENG_ENUM(AdButtonType, {"INTERSTITIAL", 0}, {"REWARDED", 1})
