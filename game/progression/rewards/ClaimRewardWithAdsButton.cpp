/*
 * Puts a rewarded video between the tap and the grant. ClickAction subscribes to the ad's three
 * outcomes and shows it; each outcome handler drops the subscriptions, and only completion goes on
 * to WasClaimed. _canClick is false from the tap until an outcome arrives or the button is
 * destroyed.
 */
#include "game/progression/rewards/ClaimRewardWithAdsButton.h"

#include "engine/core/Time.h"
#include "game/online/ads/Ads.h"
#include "game/publisher/EventTool.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"

namespace {
constexpr const char* DOUBLE_COINS = "double_coins";
}

void ClaimRewardWithAdsButton::ClickAction() {
  AdData* ad = Ads::Rewarded();
  LogTool::Log("[" + GetType().name + "][name]" + placementId, __FILE__, "ClickAction");
  // Leaves before _canClick is cleared: with no ad there would be no outcome to set it again.
  if (!ad) return;
  _canClick = false;
  // Subscribed before Show, so an outcome raised during that call is not missed.
  ad->Skipped.Add(this, &ClaimRewardWithAdsButton::OnAdSkipped);
  ad->Completed.Add(this, &ClaimRewardWithAdsButton::OnAdCompleted);
  ad->Failed.Add(this, &ClaimRewardWithAdsButton::OnAdFailed);
  ad->Show(placementId);
}

void ClaimRewardWithAdsButton::OnAdCompleted() {
  LogTool::Log("ad:~~~~~~~~~OnAdCompleted", __FILE__, "OnAdCompleted");
  // Comes before the grant, so Claimed listeners already find the button no longer waiting for a
  // video. RemoveSubscriptions frees _canClick, but the claim latch then refuses further taps.
  RemoveSubscriptions();
  WasClaimed();
}

void ClaimRewardWithAdsButton::OnAdSkipped() {
  LogTool::Log("ad:~~~~~~~~~OnAdSkipped", __FILE__, "OnAdSkipped");
  RemoveSubscriptions();
}

void ClaimRewardWithAdsButton::OnAdFailed() {
  LogTool::Log("ad:~~~~~~~~~OnAdFailed", __FILE__, "OnAdFailed");
  RemoveSubscriptions();
}

void ClaimRewardWithAdsButton::RemoveSubscriptions() {
  if (Ads::HasInstance())
    if (AdData* ad = Ads::Rewarded()) {
      ad->Skipped.Remove(this);
      ad->Completed.Remove(this);
      ad->Failed.Remove(this);
    }
  _canClick = true;
}

void ClaimRewardWithAdsButton::OnEnable() {
  ClaimRewardButton::OnEnable();
  if (placementId == DOUBLE_COINS) oldTime = eng::Time::time();
}

void ClaimRewardWithAdsButton::OnDisable() {
  ClaimRewardButton::OnDisable();
  // Enabled at 10.0 and hidden at 10.6 sends nothing; hidden at 11.0 it sends the impression to
  // both analytics services.
  if (placementId != DOUBLE_COINS || eng::Time::time() - oldTime < 1) return;
  EventTool::LogEvent(placementId + "_impression");
  VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "Ad", placementId, "impression");
}

void ClaimRewardWithAdsButton::OnDestroy() {
  ClaimRewardButton::OnDestroy();
  // A video may still be pending here; without this the ad would keep callbacks into a destroyed
  // button.
  RemoveSubscriptions();
}
