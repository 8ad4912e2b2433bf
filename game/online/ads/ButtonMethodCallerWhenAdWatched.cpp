/*
 * A click locks the button through _canClick, hooks three handlers onto the rewarded ad and asks
 * it to show the placement. Each outcome goes through RemoveEvents, which unlocks the button and
 * unhooks all three handlers. Completion then also runs onClick.
 */
#include "game/online/ads/ButtonMethodCallerWhenAdWatched.h"

#include "game/online/ads/Ads.h"
#include "game/publisher/LogTool.h"

void ButtonMethodCallerWhenAdWatched::ClickAction() {
  _canClick = false;
  LogTool::Log("[" + std::string(GetType().name) + "]ClickAction() " + placementId, __FILE__, "ClickAction");
  AdData* rewarded = Ads::Rewarded();
  if (!rewarded) {
    // No ad system on this platform: no outcome will come, so the button must not stay locked.
    eng::Debug::LogWarning("ButtonMethodCallerWhenAdWatched: no rewarded ad on this platform");
    _canClick = true;
    return;
  }
  // Hooked before Show, so an outcome raised during that call is still heard.
  rewarded->Skipped.Add(this, &ButtonMethodCallerWhenAdWatched::OnAdSkipped);
  rewarded->Completed.Add(this, &ButtonMethodCallerWhenAdWatched::OnAdCompleted);
  rewarded->Failed.Add(this, &ButtonMethodCallerWhenAdWatched::OnAdFailed);
  if (placementId == "boss_reward") placementId = "Success_CoinDouble";
  rewarded->Show(placementId);
}

void ButtonMethodCallerWhenAdWatched::OnAdCompleted() {
  // Unhooked and unlocked before the calls run, so an authored call finds the button ready for
  // another click.
  RemoveEvents();
  onClick.Invoke();
}

void ButtonMethodCallerWhenAdWatched::RemoveEvents() {
  _canClick = true;
  // Asked first, so that teardown does not reach for the ad system once the manager is gone.
  if (!Ads::IsInstantiated()) return;
  if (AdData* rewarded = Ads::Rewarded()) {
    rewarded->Skipped.Remove(this, &ButtonMethodCallerWhenAdWatched::OnAdSkipped);
    rewarded->Completed.Remove(this, &ButtonMethodCallerWhenAdWatched::OnAdCompleted);
    rewarded->Failed.Remove(this, &ButtonMethodCallerWhenAdWatched::OnAdFailed);
  }
}

void ButtonMethodCallerWhenAdWatched::OnDestroy() {
  UIButton::OnDestroy();
  RemoveEvents();
}
