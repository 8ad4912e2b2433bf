#pragma once
// The publisher layer's single entry point for ads: rewarded videos shown on request for a
// placement, their status results turned into analytics events, the loading pop-up and a reload,
// a retry budget for failed video loads, and the count of shown videos behind the one-off
// attribution event of the reached count. Rewarded videos are the only ads the game shows:
// interstitial requests answer FAIL at once, banner operations do nothing, and a native-ad request
// removes the native ad. One per run, on a persistent object; main thread only. Results arrive
// later, on the main thread, through the native ad road (IVindleAdInterface); nothing is thrown.
#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/publisher/IVindleAdInterface.h"
#include "game/publisher/VindleVideoPlace.h"

class VindleAdManager : public eng::Component {
  ENG_TYPE(VindleAdManager, eng::Component)

  using VideoCallback = std::function<void(VindleVideoStatus)>;
  using IntersitialCallback = std::function<void(VindleIntersitialStatus)>;

  static constexpr int RETRY_TIMES_COUNT = 4;
  static constexpr float VIDEO_LOAD_DELAY_SECONDS = 2.0f;   // after Init
  static constexpr float NATIVE_LOAD_DELAY_SECONDS = 2.0f;  // after the video load
  static constexpr const char* VIDEO_SHOW_COUNT_KEY = "Vindle_VideoShowCount";
  static constexpr const char* INTERSITIAL_SHOW_COUNT_KEY = "Vindle_IntersitialShowCount";
  static constexpr const char* SEVEN_TIMES_SENT_KEY = "has_upload_seven_times";
  static constexpr const char* LOGIN_COUNT_KEY = "Vindle_Login_Count";

  // The stored manager; else the first in the loaded scenes (with an error: there should be
  // none); else a new unnamed object with the manager, kept across scene loads.
  static VindleAdManager* Instance();
  // The manager once Instance made or found it; null before (never creates one).
  static VindleAdManager* Existing();

  // Once per run (a second call returns at once), in this order: the launch counter, the login
  // days (Check2DaysLogin), the first-run time, the last-interstitial time = now; then the native
  // ad road's Init and the load routine: a video load VIDEO_LOAD_DELAY_SECONDS (game time) later,
  // a native load NATIVE_LOAD_DELAY_SECONDS after that.
  void Init();
  bool Initialized() const { return m_initialized; }

  // Whether a rewarded video is ready; when not, a load starts (and false is answered).
  bool IsReadyVideo();
  // Sends the click events of place.ClickPlace, then shows the ready video, or, with none ready,
  // answers NOREADY at once and starts a load. The request's status handler turns every status of
  // this request into its events (see the table in the source) and passes it on to callback (may
  // be empty). A finished video reports CLOSE, then SUCCESS (reward earned) or CANCEL.
  void ShowVideo(VideoCallback callback, const VindleVideoPlace& place);
  // Makes sure a rewarded video is loaded or loading.
  void CheckAndLoadVideo();
  // A video load; success restores the retry budget, failure spends one attempt on a reload.
  void LoadVideo();
  // The next attempt of a failed video load while the budget lasts; once spent, the budget is
  // restored without a load, so the next request starts a new cycle.
  void ReloadVideo();
  void LoadNative();
  void ReloadNative();
  // Removes the native ad; _clean false loads the next one.
  void HideNative(bool _clean);
  // Removes the native ad: no native ad is shown in this game.
  void ShowNative(float x, float y, float width, float height);
  // Answers FAIL at once (when a callback is given): no interstitial is shown in this game.
  void ShowInterstitial(IntersitialCallback callback, const std::string& interId);
  void LoadInterstitial(const std::string& interId);
  bool IsReadyIntersitial(const std::string& interId);
  bool IsReadyBanner();
  bool IsReadyNative();
  void ShowBanner() {}
  void HideBanner() {}
  void LoadBanner() {}
  void ReLoadBanner() {}
  void ForceReloadBanner();

  // Adds one to the video (isVideo) or interstitial show count and answers whether both together
  // reached the online parameter "Advrecovery" (default 7).
  bool IncreateVideoAndIntersitialShowCount(bool isVideo);
  // The login-day counter, counted up to 2, and the one-off attribution event of a launch on the
  // day after the first counted launch (see the source). Run by Init.
  void Check2DaysLogin();

  // "[VindleAdManager]" + message to the engine log while logFlg is on.
  void DebugLog(const std::string& message) const;

  // The loading pop-up: true when a video starts showing, false when its request ends. The pop-up
  // screen itself subscribes here.
  static inline eng::Event<bool> LoadingPopup;

  // The native ad road; the run's VindleSDKAdapter unless another was given (for other
  // platforms and tests; it must outlive its use, and nullptr returns to the adapter).
  IVindleAdInterface& vindleAds();
  void UseAdInterface(IVindleAdInterface* ads) { _ads = ads; }

  int m_videoRetryTimes = RETRY_TIMES_COUNT;
  int m_nativeRetryTimes = RETRY_TIMES_COUNT;
  int m_intersRetryTimes = RETRY_TIMES_COUNT;
  int m_bannerRetryTimes = RETRY_TIMES_COUNT;
  std::chrono::system_clock::time_point m_intersitialLastTime{};
  bool logFlg = true;

  void OnDestroy() override;

 private:
  enum class AdKind { Video, Native };
  int& RetryTimes(AdKind kind);
  // A load whose failure spends one attempt of the kind's budget on Reload.
  void LoadWithRetries(AdKind kind);
  void Reload(AdKind kind);
  void OnVideoStatus(const VindleVideoPlace& place, const VideoCallback& callback, VindleVideoStatus status);
  void OnVideoShown();
  void CountLaunch();
  eng::Routine LoadRoutine();

  bool m_initialized = false;
  IVindleAdInterface* _ads = nullptr;
  static inline eng::Ref<VindleAdManager> s_instance;
};
