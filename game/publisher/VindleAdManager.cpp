/*
 * Runs the game's ads: it counts launches at start, requests videos and native ads with a limited
 * number of retries, and plays rewarded videos while reporting their progress. Requests go out
 * through vindleAds, and answers come back as callbacks holding a handle that is tested in case
 * the manager is gone. A video's statuses pass through OnVideoStatus, which drives the loading
 * pop-up and the events before telling the caller. Interstitials are neither loaded nor shown. The
 * launch, login and shown-ad counters live in the encrypted store and so carry over between runs.
 */
#include "game/publisher/VindleAdManager.h"

#include <climits>
#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/publisher/LogTool.h"
#include "game/publisher/PersistentComponent.h"
#include "game/publisher/PublisherSettings.h"
#include "game/publisher/StaticOnlineParams.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleCurrentcyAdSingle.h"
#include "game/publisher/VindleLogType.h"
#include "game/publisher/VindleSDKAdapter.h"
#include "game/publisher/VindleUtils.h"

namespace {
constexpr int ANALYTICS_PAIR = VindleLogType::Analytics + VindleLogType::CloudAnalytics;

// The local day of the year, 1 to 366.
int DayOfYear(std::chrono::system_clock::time_point when) {
  std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  // A failed conversion counts as day 1.
  if (!localtime_r(&t, &local)) return 1;
  // tm_yday starts at 0, so 1 January gives 1 and 31 December gives 365, or 366 in a leap year.
  return local.tm_yday + 1;
}
}  // namespace

VindleAdManager* VindleAdManager::Instance() {
  if (s_instance) return s_instance.Get();
  // The handle is empty here, so a manager already in the scene is adopted and reported instead of
  // being joined by a second one.
  if (auto* found = eng::FindObjectOfType<VindleAdManager>()) {
    eng::Debug::LogError(
        "A [VindleAdManager] object already exists in this scene - you should never have more than one per "
        "scene!");
    s_instance.Reset(found);
    return found;
  }
  s_instance.Reset(CreatePersistentComponent<VindleAdManager>(""));
  return s_instance.Get();
}

// Unlike Instance, this creates nothing and gives null when no manager is stored.
VindleAdManager* VindleAdManager::Existing() {
  return s_instance.Get();
}

void VindleAdManager::OnDestroy() {
  if (s_instance == this) s_instance.Reset();
}

// When _ads is set it takes the adapter's place for every ad call this class makes.
IVindleAdInterface& VindleAdManager::vindleAds() {
  return _ads ? *_ads : VindleSDKAdapter::Instance();
}

void VindleAdManager::DebugLog(const std::string& message) const {
  if (logFlg) eng::Debug::Log("[VindleAdManager]" + message);
}

void VindleAdManager::Init() {
  if (m_initialized) return;
  // Set before the work, so a repeated call cannot count the launch again or start a second load
  // routine.
  m_initialized = true;
  CountLaunch();
  Check2DaysLogin();
  VindleUtils::SaveFirstLoginTime();
  m_intersitialLastTime = VindleUtils::Now();
  // The encrypted store writes through: every value above is saved already.
  vindleAds().Init();
  StartRoutine(LoadRoutine());
}

void VindleAdManager::CountLaunch() {
  int launches = VindleUtils::GetEncryptedIntByKey(VindleUtils::LAUNCH_COUNT_KEY, 0);
  // The count stops at 4: a stored 3 becomes 4 and a 4 is left alone, so 4 means four launches or
  // more.
  if (launches <= 3) VindleUtils::SaveEncryptedIntByKeyValue(VindleUtils::LAUNCH_COUNT_KEY, launches + 1);
}

// The second-day event is sent at most once: on the first launch of the day directly after the day
// of the first counted launch. A gap of a day or more moves the counter to 2 without it. The day
// keys are days of the year, so the same day of a later year counts as already seen.
void VindleAdManager::Check2DaysLogin() {
  int login = VindleUtils::GetEncryptedIntByKey(LOGIN_COUNT_KEY, 0);
  if (login >= 2) {
    DebugLog("已经符合条件上报过了，不进行后续判断");
    return;
  }
  int today = DayOfYear(VindleUtils::Now());
  std::string todayKey = std::to_string(today);
  DebugLog("todayKey : " + todayKey);
  // Further launches on the same day end here, so the login counter rises at most once a day.
  if (VindleUtils::GetEncryptedIntByKey(todayKey, 0) != 0) return;
  DebugLog("今天为首次登陆");
  VindleUtils::SaveEncryptedIntByKeyValue(todayKey, 1);
  std::string lastDay = std::to_string(today - 1);  // "0" on 1 January: never set
  DebugLog("lastDay : " + lastDay);
  // A first launch on day 100 stores "100" = 1 and raises login to 1. On day 101 the key "100" is
  // found and the event is sent. If the next launch is on day 103 instead, "102" is not found and
  // only the counter moves to 2.
  if (login == 1 && VindleUtils::GetEncryptedIntByKey(lastDay, 0) == 1) {
    DebugLog("次日启动：之前没有上报过，符合条件。可以上报");
    VindleAnalyticsManager::Instance()->LogEventToken(PublisherSettings::Current().secondDayEventToken);
  }
  DebugLog("本地保存登陆天数+1");
  VindleUtils::SaveEncryptedIntByKeyValue(LOGIN_COUNT_KEY, login + 1);
}

// Each co_await hands control back to the engine until its wait is over. The second wait runs from
// the video request, not from its answer, so the native load starts after the sum of both delays.
eng::Routine VindleAdManager::LoadRoutine() {
  DebugLog("Vindle:初始化插屏");
  LoadInterstitial(VindleCurrentcyAdSingle::INTERSTITIAL_UNIT);
  co_await eng::WaitSeconds(VIDEO_LOAD_DELAY_SECONDS);
  DebugLog("Vindle:初始化激励视频");
  LoadVideo();
  co_await eng::WaitSeconds(NATIVE_LOAD_DELAY_SECONDS);
  DebugLog("Vindle:初始化native");
  LoadNative();
}

// More than a query: a false answer also requests a video, so callers should expect that side
// effect.
bool VindleAdManager::IsReadyVideo() {
  bool ready = vindleAds().IsReadyVideo();
  if (!ready) LoadVideo();
  return ready;
}

void VindleAdManager::CheckAndLoadVideo() {
  DebugLog("CheckAndLoadVideo");
  if (!IsReadyVideo()) LoadVideo();
}

void VindleAdManager::LoadVideo() {
  LoadWithRetries(AdKind::Video);
}

void VindleAdManager::ReloadVideo() {
  Reload(AdKind::Video);
}

void VindleAdManager::LoadNative() {
  DebugLog(" loadnative ");
  LoadWithRetries(AdKind::Native);
}

void VindleAdManager::ReloadNative() {
  Reload(AdKind::Native);
}

// Returns a reference, so callers change the chosen counter in place.
int& VindleAdManager::RetryTimes(AdKind kind) {
  return kind == AdKind::Video ? m_videoRetryTimes : m_nativeRetryTimes;
}

// Makes one attempt. A success refills the kind's retry counter; a failure goes to Reload, which
// comes back here through LoadVideo or LoadNative until the counter is used up.
void VindleAdManager::LoadWithRetries(AdKind kind) {
  // The answer may come after this manager is gone: the handle tests for that.
  eng::Ref<VindleAdManager> self(this);
  auto answer = [self, kind](bool loaded) {
    if (!self) return;
    if (loaded)
      self->RetryTimes(kind) = RETRY_TIMES_COUNT;
    else
      self->Reload(kind);
  };
  if (kind == AdKind::Video)
    vindleAds().LoadVideo(answer);
  else
    vindleAds().LoadNative(answer);
}

void VindleAdManager::Reload(AdKind kind) {
  int& times = RetryTimes(kind);
  DebugLog((kind == AdKind::Video ? "Vindle: ReLoadVideo, times : " : "Vindle: ReloadNative. times : ") +
           std::to_string(times));
  // With 2 retries left, two failures in a row take the counter to 1 and then 0, each with a new
  // load. A third finds 0, loads nothing and refills the counter, so the next request starts with
  // the full number.
  if (times - 1 >= 0) {
    // Lowered before the load, so that even an answer given during the call would meet the reduced
    // count and the chain would still end.
    times -= 1;
    if (kind == AdKind::Video)
      LoadVideo();
    else
      LoadNative();
  } else {
    times = RETRY_TIMES_COUNT;
  }
}

void VindleAdManager::HideNative(bool _clean) {
  LogTool::Log("hide native", __FILE__, "HideNative");
  vindleAds().RemoveNative(_clean);
  // A plain hide requests the next native ad at once; with _clean set, the removal is all that
  // happens.
  if (!_clean) LoadNative();
}

void VindleAdManager::ShowNative(float x, float y, float width, float height) {
  // Removes instead of placing: the rectangle only reaches the log.
  vindleAds().RemoveNative(true);
  DebugLog("ShowNative " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) + "x" +
           std::to_string(height) + ": native ads are not shown");
}

void VindleAdManager::ShowInterstitial(IntersitialCallback callback, const std::string& interId) {
  DebugLog("ShowInterstitial " + interId + ": interstitials are not shown");
  // The callback runs before this method returns, so the caller must have its state ready before
  // calling.
  if (callback) callback(VindleIntersitialStatus::FAIL);
}

// Makes no request, so no answer or retry follows, and the first step of LoadRoutine only writes a
// log line.
void VindleAdManager::LoadInterstitial(const std::string& interId) {
  LogTool::Log("LoadInterstitial " + interId + ": interstitials are not loaded", __FILE__,
               "LoadInterstitial");
}

bool VindleAdManager::IsReadyIntersitial(const std::string& interId) {
  return vindleAds().IsReadyIntersitial(interId);
}
bool VindleAdManager::IsReadyBanner() {
  return vindleAds().IsReadyBanner();
}
bool VindleAdManager::IsReadyNative() {
  return vindleAds().IsReadyNative();
}

void VindleAdManager::ForceReloadBanner() {
  DebugLog("Vindle: ForceReloadBanner");
}

void VindleAdManager::ShowVideo(VideoCallback callback, const VindleVideoPlace& place) {
  // Both click events go out before the readiness check, so they also count presses that are
  // answered with NOREADY.
  VindleAnalyticsManager::Instance()->LogEvent(ANALYTICS_PAIR, place.ClickPlace + "_click");
  VindleAnalyticsManager::DesignEvent(VindleLogType::VindleSdk, "Ad", place.ClickPlace, "click");
  // Asks the ad road directly, because this class's own IsReadyVideo would request a load before
  // the caller has heard NOREADY.
  if (vindleAds().IsReadyVideo()) {
    DebugLog("vindleAds.IsReadyVideo ()");
    // The closure below copies place and callback, since place is only a reference here and a
    // status can arrive after this method has returned.
    eng::Ref<VindleAdManager> self(this);
    // Bound to this request: the road answers each status of it here. Without the manager the
    // caller still hears its result.
    vindleAds().ShowVideo(place.ShowPlace, [self, place, callback](VindleVideoStatus status) {
      if (self)
        self->OnVideoStatus(place, callback, status);
      else if (callback)
        callback(status);
    });
    return;
  }
  DebugLog("Vindle: Don't show Video for hasAdReady is NO");
  // The caller is answered first and the load follows. A video that arrives later is not shown for
  // this press; it takes a new call.
  if (callback) callback(VindleVideoStatus::NOREADY);
  LoadVideo();
}

// Each status's effect, then the caller's callback with the same status:
//   SUCCESS  pop-up closed; the reward event RewardPlace + "_video_reward";
//   FAIL     pop-up closed; ShowPlace + "_video_show" labelled "fail";
//   CANCEL   pop-up closed; ShowPlace + "_video_show" labelled "break";
//   SHOW     pop-up shown; the shown-video token event, the count check, "_video_show" "success";
//   CLOSE    pop-up closed; the next video is loaded;
//   NONET, NOREADY: nothing.
void VindleAdManager::OnVideoStatus(const VindleVideoPlace& place, const VideoCallback& callback,
                                    VindleVideoStatus status) {
  VindleAnalyticsManager* analytics = VindleAnalyticsManager::Instance();
  switch (status) {
    case VindleVideoStatus::SUCCESS:
      LoadingPopup.Invoke(false);
      DebugLog("VindleVideoStatus.SUCCESS");
      analytics->LogEvent(ANALYTICS_PAIR, place.RewardPlace + "_video_reward");
      break;
    case VindleVideoStatus::FAIL:
      LoadingPopup.Invoke(false);
      DebugLog("VindleVideoStatus.FAIL");
      analytics->LogEvent(ANALYTICS_PAIR, place.ShowPlace + "_video_show", "fail");
      break;
    case VindleVideoStatus::CANCEL:
      LoadingPopup.Invoke(false);
      DebugLog("VindleVideoStatus.CANCEL");
      analytics->LogEvent(ANALYTICS_PAIR, place.ShowPlace + "_video_show", "break");
      break;
    case VindleVideoStatus::SHOW:
      DebugLog("VindleVideoStatus.SHOW");
      LoadingPopup.Invoke(true);
      analytics->LogEventToken(PublisherSettings::Current().videoShownEventToken);
      OnVideoShown();
      analytics->LogEvent(ANALYTICS_PAIR, place.ShowPlace + "_video_show", "success");
      break;
    case VindleVideoStatus::CLOSE:
      // SUCCESS, FAIL or CANCEL may have closed the pop-up already; PopLoading then just
      // deactivates it again.
      LoadingPopup.Invoke(false);
      DebugLog("VindleVideoStatus.CLOSE");
      LoadVideo();
      break;
    case VindleVideoStatus::NONET:
    case VindleVideoStatus::NOREADY:
      break;
  }
  // An empty callback is allowed, and the effects above happen all the same.
  if (callback) callback(status);
}

// The one-off attribution event once enough videos were shown; never again after it was sent.
void VindleAdManager::OnVideoShown() {
  // Tested before counting, so once the event was sent this method no longer raises the video
  // count.
  if (VindleUtils::GetEncryptedIntByKey(SEVEN_TIMES_SENT_KEY, 0) != 0) return;
  if (!IncreateVideoAndIntersitialShowCount(true)) return;
  VindleAnalyticsManager::Instance()->LogEventToken(PublisherSettings::Current().videoCountEventToken);
  VindleUtils::SaveEncryptedIntByKeyValue(SEVEN_TIMES_SENT_KEY, 1);
}

bool VindleAdManager::IncreateVideoAndIntersitialShowCount(bool isVideo) {
  const char* key = isVideo ? VIDEO_SHOW_COUNT_KEY : INTERSITIAL_SHOW_COUNT_KEY;
  int count = VindleUtils::GetEncryptedIntByKey(key, 0);
  // At INT_MAX the count stays put, because adding one would overflow.
  if (count < INT_MAX) VindleUtils::SaveEncryptedIntByKeyValue(key, count + 1);
  // Both counts are read back and added in 64 bits, since two large int values could overflow an
  // int.
  long long sum = static_cast<long long>(VindleUtils::GetEncryptedIntByKey(VIDEO_SHOW_COUNT_KEY, 0)) +
                  VindleUtils::GetEncryptedIntByKey(INTERSITIAL_SHOW_COUNT_KEY, 0);
  int online = VindleUtils::OnlineParametersInt(StaticOnlineParams::Advrecovery);
  DebugLog("激励视频+插屏次数：" + std::to_string(sum) + ", onlineCount : " + std::to_string(online));
  // With the built-in threshold of 7 and six videos stored, the seventh makes the sum 7 and the
  // answer true. Because the test is >=, a threshold lowered below the count already reached is
  // met at the next shown ad.
  return sum >= online;
}
