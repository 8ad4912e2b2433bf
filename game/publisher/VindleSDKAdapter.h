#pragma once
// The native ad road over the publisher SDK (VindleCurrentcyAdSingle) and its message receiver
// (VindleAdverManager). It keeps the callbacks of the pending requests and answers them when the
// SDK's messages arrive, on the main thread:
//   video load, banner load, interstitial load: every caller waiting when a loaded or failed-to-load
//     message arrives gets that result (the message tells of the unit, not of one request);
//   video show: the pending request gets CLOSE then SUCCESS (close text "1") or CANCEL, or FAIL when
//     the video failed to open; a new show request first answers the one it replaces with FAIL;
//   interstitial show: SHOW on opening, CLOSE on closing; a replaced request gets FAIL.
// So no caller waits for ever behind a newer request. Native-ad load results are only logged.
// Calls made before Init write an error line; a request made then is answered as failed at once.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/publisher/IVindleAdInterface.h"
#include "game/publisher/VindleCurrentcyAdSingle.h"

class VindleSDKAdapter : public IVindleAdInterface {
 public:
  // The run's adapter, created on first use.
  static VindleSDKAdapter& Instance();
  // Ends the run's adapter (its subscriptions with it); the next Instance makes a fresh one.
  static void DestroyInstance();

  VindleSDKAdapter() = default;
  ~VindleSDKAdapter() override;
  VindleSDKAdapter(const VindleSDKAdapter&) = delete;
  VindleSDKAdapter& operator=(const VindleSDKAdapter&) = delete;

  // Subscribes the message handlers (once: a second Init resubscribes, never twice), ensures the
  // receiver object, then the SDK's init with the app id setting, user type "0" and an empty unit,
  // then the four units' init and listener calls. With a malformed app id setting the SDK is not
  // started (an error names the setting); without an SDK nothing is called.
  void Init() override;
  void LoadBanner(LoadCallback _callback) override;
  void LoadInterstitial(LoadCallback _callback, const std::string& interId) override;
  void LoadVideo(LoadCallback _callback) override;
  // The callback is not kept: native load results are only logged.
  void LoadNative(LoadCallback _callback) override;
  // The SDK's showReward with the rewarded unit, an empty position (eventPosition is not passed
  // on), the stored aPPAdsShowCome text and an empty token.
  void ShowVideo(const std::string& eventPosition, VideoCallback _callback) override;
  void ShowIntersitial(IntersitialCallback _callback, const std::string& interId) override;
  void ShowBanner() override;
  void RemoveBanner(bool _clean) override;
  void ShowNative(float x, float y, float w, float h) override;
  void RemoveNative(bool _clean) override;
  void ShowCrossPromotion(const std::string& _url, LoadCallback _callback) override;
  bool IsReadyVideo() override;
  bool IsReadyIntersitial(const std::string& interId) override;
  // Always false: banners are not shown in this game.
  bool IsReadyBanner() override;
  bool IsReadyNative() override;

  // The SDK's own event log, the four texts in this order.
  void vindleEventLog(const std::string& event_sort, const std::string& event_type,
                      const std::string& event_position, const std::string& event_extra);
  // The attribution record (JSON) for the SDK.
  void ReceiveAttributionData(const std::string& json);

  bool Initialized() const { return _currAdSigle != nullptr; }

  bool m_nativeShowed = false;
  bool m_bannerHasShowed = false;
  bool m_bannerLoaded = false;

 private:
  // True when initialised; otherwise writes the error line naming `call`.
  bool Ready(const char* call);
  void Subscribe(const char* message, void (VindleSDKAdapter::*handler)(const std::string&));
  void Unsubscribe();
  static void AnswerLoads(std::vector<LoadCallback>& waiting, bool loaded);

  void OnVideoLoaded(const std::string& text);
  void OnVideoFailedToLoad(const std::string& text);
  void OnVideoOpenFailed(const std::string& text);
  void OnVideoClosed(const std::string& text);
  void OnRewarded(const std::string& text);
  void OnNativeLoaded(const std::string& text);
  void OnNativeFailedToLoad(const std::string& text);
  void OnNativeShowSuccess(const std::string& text);
  void OnBannerLoaded(const std::string& text);
  void OnBannerFailedToLoad(const std::string& text);
  void OnIntersitialLoaded(const std::string& text);
  void OnIntersitialFailedToLoad(const std::string& text);
  void OnIntersitialOpened(const std::string& text);
  void OnIntersitialClosed(const std::string& text);
  void OnExtraData(const std::string& text);

  std::vector<LoadCallback> m_videoLoadCallback;
  VideoCallback m_videoShowCallback;
  std::vector<LoadCallback> m_intersitialLoadCallback;
  IntersitialCallback m_intersitialShowCallback;
  std::vector<LoadCallback> m_bannerLoadCallback;
  std::unique_ptr<VindleCurrentcyAdSingle> _currAdSigle;
  std::vector<std::pair<const char*, uint64_t>> _subscriptions;
};
