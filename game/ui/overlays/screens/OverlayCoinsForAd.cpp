/*
 * Ties the screen to the rewarded ad's Completed event: opening subscribes, and completion,
 * closing and destruction each unsubscribe, so the event keeps no handler to a screen that is
 * gone.
 */
#include "game/ui/overlays/screens/OverlayCoinsForAd.h"

#include "game/online/ads/Ads.h"

void OverlayCoinsForAd::Open() {
  if (IsOpen()) return;
  OverlayAnimated::Open();
  if (AdData* ad = Ads::Rewarded()) {
    // Removing first keeps a single subscription if an earlier one is still there.
    ad->Completed.Remove(this, &OverlayCoinsForAd::OnAdCompleted);
    ad->Completed.Add(this, &OverlayCoinsForAd::OnAdCompleted);
  }
}

void OverlayCoinsForAd::OnAdCompleted() {
  Unsubscribe();
  DismissWhenDone();
}

void OverlayCoinsForAd::Unsubscribe() {
  if (Ads::HasInstance())
    if (AdData* ad = Ads::Rewarded()) ad->Completed.Remove(this, &OverlayCoinsForAd::OnAdCompleted);
}

void OverlayCoinsForAd::Close() {
  Unsubscribe();
  OverlayAnimated::Close();
}

void OverlayCoinsForAd::OnDestroy() {
  Unsubscribe();
  OverlayAnimated::OnDestroy();
}
