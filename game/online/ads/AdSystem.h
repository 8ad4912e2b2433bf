#pragma once
// The ad system of the running platform, created by the Ads manager: it holds one AdData per kind
// of ad. Every initialisation adds 1 to the preference "ad_system_session".
#include "game/framework/managers/Manager.h"
#include "game/online/ads/AdData.h"

class AdSystem : public Manager {
  ENG_TYPE_NS(AdSystem, Manager, "Tarnwick.Ads")

  static constexpr const char* SESSION_KEY = "ad_system_session";

  // The ads of this system; nullptr before initialisation or when the system has none.
  virtual AdData* interstitial() { return nullptr; }
  virtual AdData* rewarded() { return nullptr; }
  // "ad_system_session" = stored value + 1 (kept from overflowing).
  virtual void SetUserData();
  virtual bool IsSupported() { return true; }

  // The manager initialisation, then SetUserData.
  void InitManager() override;

  // Ad systems live as children of the Ads manager, which keeps them across scene loads.
  void OnCreate() override {}
};
