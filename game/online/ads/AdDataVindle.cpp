/*
 * Passes a rewarded show on to VindleAdManager and turns the status it reports into AdData
 * results. The request goes out through Show and the answer comes back through OnVideoStatus.
 * Neither changes the ad's own status, so a READY ad can be shown again without a Cache.
 */
#include "game/online/ads/AdDataVindle.h"

#include "engine/core/Log.h"
#include "game/publisher/VindleAdManager.h"

void AdDataVindleRewarded::Show(const std::string& id) {
  if (!IsReady()) {
    // Returns before the base Show, so a refused request sends no tracking event and raises no
    // Showed; the caller hears only Failed.
    DispatchFailed("Ad not ready", true);
    return;
  }
  AdData::Show(id);
  eng::Debug::Log("AdDataVindleRewarded.Show();");
  VindleAdManager* manager = VindleAdManager::Instance();
  if (!manager) return;
  eng::Debug::Log(std::string("VindleAdManager.Instance.IsReadyVideo : ") +
                  (manager->IsReadyVideo() ? "True" : "False"));
  manager->HideNative(false);
  // The result may come after this ad is gone (scene teardown): it is then dropped.
  manager->ShowVideo(
      [self = eng::Ref<AdDataVindleRewarded>(this)](VindleVideoStatus status) {
        if (self) self->OnVideoStatus(status);
      },
      VindleVideoPlace(id, id, id));
}

void AdDataVindleRewarded::OnVideoStatus(VindleVideoStatus status) {
  const std::string name = ToString(status);
  eng::Debug::Log("status.ToString() : " + name);
  switch (status) {
    case VindleVideoStatus::NONET:
      SetHelpMessage2("Help/NoInternetHeader", "Help/NoInternetBody");
      // False, because the message for this cause was just requested; true would also ask for the
      // general failure message.
      DispatchFailed(name, false);
      break;
    case VindleVideoStatus::NOREADY:
    case VindleVideoStatus::FAIL:
      SetHelpMessage2("Help/NotReadyHeader", "Help/NotReadyBody");
      DispatchFailed(name, false);
      break;
    case VindleVideoStatus::SUCCESS:
      DispatchCompleted();
      break;
    case VindleVideoStatus::CANCEL:
      SetHelpMessage2("Help/CancelVideoHeader", "Help/CancelVideoBody");
      DispatchSkipped();
      break;
    // These two carry no result, so they raise no event.
    case VindleVideoStatus::SHOW:
    case VindleVideoStatus::CLOSE:
      break;
  }
}
