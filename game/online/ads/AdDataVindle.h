#pragma once
// The ads of the publisher's ad system. The rewarded video is ready from creation on and forwards
// every request to VindleAdManager; its results come back through the status table in the source:
// a watched video raises Completed, a cancelled one Skipped, every failure Failed (each after its
// help message). Started and Closed are never raised. The interstitial is never shown.
#include "game/online/ads/AdData.h"
#include "game/publisher/VindleVideoStatus.h"

class AdDataVindleRewarded : public AdData {
  ENG_TYPE_NS(AdDataVindleRewarded, AdData, "Tarnwick.Ads")

  void OnCreate() override { SetStatus(Status::READY); }
  void Cache() override {}
  void Show(const std::string& id) override;
  void OnVideoStatus(VindleVideoStatus status);
};

class AdDataVindleInterstitial : public AdData {
  ENG_TYPE_NS(AdDataVindleInterstitial, AdData, "Tarnwick.Ads")
};
