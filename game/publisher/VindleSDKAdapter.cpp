/*
 * Turns callback-style ad requests into native calls, and the SDK's named text messages back into
 * callbacks. A request parks its callback in a member and then makes the native call; a message
 * subscribed in Init later reaches a handler, which runs what is parked. Loads wait in lists
 * because one message settles every waiter of that kind, while a show has a single slot whose
 * earlier occupant is failed. _currAdSigle, made by Init, is the gate: it is tested before a call
 * goes through to the SDK.
 */
#include "game/publisher/VindleSDKAdapter.h"

#include "engine/core/Log.h"
#include "game/publisher/PublisherSettings.h"
#include "game/publisher/VindleAdverManager.h"
#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"
#include "game/publisher/VindleUtils.h"

namespace {
// The owner is a function-local static, so Instance and DestroyInstance work on the same pointer
// and nothing is built before its first use.
std::unique_ptr<VindleSDKAdapter>& Slot() {
  static std::unique_ptr<VindleSDKAdapter> instance;
  return instance;
}
void Line(const std::string& text) {
  eng::Debug::Log("[VindleSDKAdapter] " + text);
}
}  // namespace

VindleSDKAdapter& VindleSDKAdapter::Instance() {
  if (!Slot()) Slot() = std::make_unique<VindleSDKAdapter>();
  return *Slot();
}

void VindleSDKAdapter::DestroyInstance() {
  Slot().reset();
}

VindleSDKAdapter::~VindleSDKAdapter() {
  // The subscribed lambdas hold a raw this; left in place they would call into a destroyed adapter
  // on the next message.
  Unsubscribe();
}

bool VindleSDKAdapter::Ready(const char* call) {
  if (_currAdSigle) return true;
  eng::Debug::LogError(std::string("Error:_currAdSigle==null ") + call + " before Init");
  return false;
}

void VindleSDKAdapter::Subscribe(const char* message, void (VindleSDKAdapter::*handler)(const std::string&)) {
  // The returned token is kept with the message name because removal needs both: the name finds
  // the event, the token the entry in it.
  uint64_t token =
      VindleAdverManager::On(message).Add([this, handler](std::string text) { (this->*handler)(text); });
  // Only the pointer to the name is stored, so the text must outlive the subscription; the string
  // literals passed by Init do.
  _subscriptions.emplace_back(message, token);
}

void VindleSDKAdapter::Unsubscribe() {
  for (const auto& [message, token] : _subscriptions) VindleAdverManager::On(message).Remove(token);
  // Emptying the list makes a repeated call harmless, as when Init is followed by the destructor,
  // and on a first Init there is nothing to remove.
  _subscriptions.clear();
}

void VindleSDKAdapter::Init() {
  Line("Init");
  Unsubscribe();
  // The handlers are attached before the SDK is started further down, so a message raised during
  // its init or listener calls already finds its receiver.
  Subscribe("setRewardListener_onRewardedVideoAdLoaded", &VindleSDKAdapter::OnVideoLoaded);
  Subscribe("setRewardListener_onRewardedVideoAdFailedToLoad", &VindleSDKAdapter::OnVideoFailedToLoad);
  Subscribe("setRewardListener_onRewardedVideoAdClosed", &VindleSDKAdapter::OnVideoClosed);
  Subscribe("setRewardListener_onRewarded", &VindleSDKAdapter::OnRewarded);
  Subscribe("setNativeListener_onAdLoaded", &VindleSDKAdapter::OnNativeLoaded);
  Subscribe("setNativeListener_onAdFailedToLoad", &VindleSDKAdapter::OnNativeFailedToLoad);
  Subscribe("setNativeListener_onShowSuccess", &VindleSDKAdapter::OnNativeShowSuccess);
  Subscribe("setBannerListener_onAdLoaded", &VindleSDKAdapter::OnBannerLoaded);
  Subscribe("setBannerListener_onAdFailedToLoad", &VindleSDKAdapter::OnBannerFailedToLoad);
  Subscribe("setInterstitialListener_onAdLoaded", &VindleSDKAdapter::OnIntersitialLoaded);
  Subscribe("setInterstitialListener_onAdFailedToLoad", &VindleSDKAdapter::OnIntersitialFailedToLoad);
  Subscribe("setInterstitialListener_onAdOpened", &VindleSDKAdapter::OnIntersitialOpened);
  Subscribe("setInterstitialListener_onAdClosed", &VindleSDKAdapter::OnIntersitialClosed);
  Subscribe("ReceiveExtraData", &VindleSDKAdapter::OnExtraData);
  // A video that cannot open would otherwise leave its request waiting for ever.
  Subscribe("setRewardListener_onRewardedVideoAdOpenFailed", &VindleSDKAdapter::OnVideoOpenFailed);
  VindleAdverManager::Ensure();

  // From this line on Ready and Initialized answer true, even when one of the early returns below
  // leaves the SDK unstarted. A repeated Init replaces the wrapper here.
  _currAdSigle = std::make_unique<VindleCurrentcyAdSingle>();
  if (!_currAdSigle->HasTarget()) {
    Line("no publisher SDK on this platform: every call has no target");
    return;
  }
  const PublisherSettings& settings = PublisherSettings::Current();
  std::string problem = settings.PublisherAppIdProblem();
  if (!problem.empty()) {
    // Not started: its loads then answer failed, and the ad manager's retries run out.
    eng::Debug::LogError("[VindleSDKAdapter] publisher SDK not started: " + problem);
    return;
  }
  _currAdSigle->init(settings.publisherAppId, "0", "");
  _currAdSigle->InitUnits();
}

void VindleSDKAdapter::AnswerLoads(std::vector<LoadCallback>& waiting, bool loaded) {
  // Taken first: a callback may ask for the next load, which then waits for the next message.
  std::vector<LoadCallback> answered;
  // The swap also keeps the loop valid: a nested request pushes into the emptied member, not into
  // the list being walked. With three callers waiting, all three get the same answer in the order
  // they asked, and a fourth added by the first one's callback stays for the next message.
  answered.swap(waiting);
  for (auto& callback : answered)
    if (callback) callback(loaded);
}

void VindleSDKAdapter::LoadVideo(LoadCallback _callback) {
  Line("LoadVideo");
  // Answered at once and not parked: without the wrapper no native call is made, so no message
  // would come to release the caller.
  if (!Ready("LoadVideo")) {
    if (_callback) _callback(false);
    return;
  }
  // Parked before the native call, so a result message raised inside loadReward would still find
  // it. An empty callback is parked as well; AnswerLoads skips it.
  m_videoLoadCallback.push_back(std::move(_callback));
  _currAdSigle->loadReward(VindleCurrentcyAdSingle::REWARD_UNIT);
}

bool VindleSDKAdapter::IsReadyVideo() {
  Line("IsReadyVideo");
  if (!Ready("IsReadyVideo")) return false;
  return _currAdSigle->isReady(VindleCurrentcyAdSingle::REWARD_UNIT);
}

void VindleSDKAdapter::ShowVideo(const std::string& /*eventPosition*/, VideoCallback _callback) {
  Line("ShowVideo");
  if (!Ready("ShowVideo")) {
    if (_callback) _callback(VindleVideoStatus::FAIL);
    return;
  }
  // The new callback is in its slot before showReward runs, so a message raised during that call
  // goes to the right request. The old one is held aside and answered last, after the native call
  // is made. With A pending and B arriving, the slot holds B, the show is requested, and then A
  // gets FAIL.
  VideoCallback replaced = std::exchange(m_videoShowCallback, std::move(_callback));
  _currAdSigle->showReward(VindleCurrentcyAdSingle::REWARD_UNIT, "", VindleAnalyticsManager::aPPAdsShowCome(),
                           "");
  if (replaced) {
    Line("ShowVideo replaces a request that had no result yet: it fails");
    replaced(VindleVideoStatus::FAIL);
  }
}

void VindleSDKAdapter::LoadNative(LoadCallback /*_callback*/) {
  Line("LoadNative");
  if (!Ready("LoadNative")) return;
  _currAdSigle->loadNative(VindleCurrentcyAdSingle::NATIVE_UNIT);
}

bool VindleSDKAdapter::IsReadyNative() {
  Line("IsReadyNative");
  if (!Ready("IsReadyNative")) return false;
  return _currAdSigle->isReadyNative(VindleCurrentcyAdSingle::NATIVE_UNIT);
}

void VindleSDKAdapter::ShowNative(float x, float y, float w, float h) {
  Line("ShowNative");
  if (!Ready("ShowNative")) return;
  _currAdSigle->showNative(VindleCurrentcyAdSingle::NATIVE_UNIT, x, y, w, h);
}

void VindleSDKAdapter::RemoveNative(bool /*_clean*/) {
  Line("RemoveNative");
  // Cleared ahead of the Ready test, so the flag drops even when there is no wrapper to call. It
  // becomes true in OnNativeShowSuccess, not in ShowNative.
  m_nativeShowed = false;
  if (!Ready("RemoveNative")) return;
  _currAdSigle->hideNative();
}

void VindleSDKAdapter::LoadBanner(LoadCallback _callback) {
  Line("LoadBanner");
  if (!Ready("LoadBanner")) {
    if (_callback) _callback(false);
    return;
  }
  m_bannerLoadCallback.push_back(std::move(_callback));
  _currAdSigle->loadBanner(VindleCurrentcyAdSingle::BANNER_UNIT);
}

void VindleSDKAdapter::ShowBanner() {
  Line("ShowBanner");
  if (!Ready("ShowBanner")) return;
  // Set when the banner is asked for; unlike m_nativeShowed this flag waits for no message from
  // the SDK.
  m_bannerHasShowed = true;
  _currAdSigle->showBanner(VindleCurrentcyAdSingle::BANNER_UNIT);
}

void VindleSDKAdapter::RemoveBanner(bool /*_clean*/) {
  Line("RemoveBanner");
  m_bannerHasShowed = false;
  if (!Ready("RemoveBanner")) return;
  _currAdSigle->removeBanner(VindleCurrentcyAdSingle::BANNER_UNIT);
}

bool VindleSDKAdapter::IsReadyBanner() {
  Line("IsReadyBanner");
  return false;
}

void VindleSDKAdapter::LoadInterstitial(LoadCallback _callback, const std::string& interId) {
  Line("LoadInterstitial " + interId);
  if (!Ready("LoadInterstitial")) {
    if (_callback) _callback(false);
    return;
  }
  // The identifier is not kept beside the callback: one list serves all identifiers, so a loaded
  // or failed message answers every interstitial waiter, whichever interId it passed.
  m_intersitialLoadCallback.push_back(std::move(_callback));
  _currAdSigle->loadInterstitial(interId);
}

bool VindleSDKAdapter::IsReadyIntersitial(const std::string& interId) {
  Line("IsReadyIntersitial " + interId);
  if (!Ready("IsReadyIntersitial")) return false;
  return _currAdSigle->isReadyInterstitial(interId);
}

void VindleSDKAdapter::ShowIntersitial(IntersitialCallback _callback, const std::string& interId) {
  Line("ShowIntersitial " + interId);
  if (!Ready("ShowIntersitial")) {
    if (_callback) _callback(VindleIntersitialStatus::FAIL);
    return;
  }
  // Same order as in ShowVideo: the new callback takes the slot, the native show is requested, and
  // only then does the replaced caller hear FAIL.
  IntersitialCallback replaced = std::exchange(m_intersitialShowCallback, std::move(_callback));
  _currAdSigle->showInterstitial(interId);
  if (replaced) replaced(VindleIntersitialStatus::FAIL);
}

void VindleSDKAdapter::ShowCrossPromotion(const std::string& _url, LoadCallback /*_callback*/) {
  Line("ShowCrossPromotion");
  if (!Ready("ShowCrossPromotion")) return;
  _currAdSigle->showCrossPromotion(_url);
}

void VindleSDKAdapter::vindleEventLog(const std::string& event_sort, const std::string& event_type,
                                      const std::string& event_position, const std::string& event_extra) {
  // Tests the pointer directly instead of through Ready, so its error line has its own wording.
  // The event is dropped, not queued for a later Init.
  if (!_currAdSigle) {
    eng::Debug::LogError("Error:_currAdSigle==null 无法上报打点");
    return;
  }
  _currAdSigle->vindleEventLog(event_sort, event_type, event_position, event_extra);
}

void VindleSDKAdapter::ReceiveAttributionData(const std::string& json) {
  if (!Ready("ReceiveAttributionData")) return;
  _currAdSigle->ReceiveAttributionData(json);
}

// ---- message handlers ----

void VindleSDKAdapter::OnVideoLoaded(const std::string&) {
  AnswerLoads(m_videoLoadCallback, true);
}
void VindleSDKAdapter::OnVideoFailedToLoad(const std::string&) {
  AnswerLoads(m_videoLoadCallback, false);
}

void VindleSDKAdapter::OnVideoOpenFailed(const std::string&) {
  // The slot is emptied before the callback runs. Otherwise a callback that retries with ShowVideo
  // would find itself still pending there and be failed a second time as a replaced request.
  VideoCallback callback = std::exchange(m_videoShowCallback, nullptr);
  if (callback) callback(VindleVideoStatus::FAIL);
}

void VindleSDKAdapter::OnVideoClosed(const std::string& text) {
  // The request is over once closed: a late or repeated message answers nobody.
  VideoCallback callback = std::exchange(m_videoShowCallback, nullptr);
  if (!callback) return;
  // One close gives two answers in a row: text "1" yields CLOSE then SUCCESS, any other text, an
  // empty one included, yields CLOSE then CANCEL. The local variable keeps the callback alive for
  // the second answer even if the first one starts another show.
  callback(VindleVideoStatus::CLOSE);
  callback(text == "1" ? VindleVideoStatus::SUCCESS : VindleVideoStatus::CANCEL);
}

// The outcome of a video is taken from the close text in OnVideoClosed, so this message changes
// nothing.
void VindleSDKAdapter::OnRewarded(const std::string&) {}

void VindleSDKAdapter::OnNativeLoaded(const std::string&) {
  eng::Debug::Log("vindle native  load succ!");
}
void VindleSDKAdapter::OnNativeFailedToLoad(const std::string&) {
  eng::Debug::Log("vindle native  load failed!");
}
void VindleSDKAdapter::OnNativeShowSuccess(const std::string&) {
  m_nativeShowed = true;
  VindleAnalyticsManager::Instance()->LogEvent(VindleLogType::CloudAnalytics, "native_show");
}

void VindleSDKAdapter::OnBannerLoaded(const std::string&) {
  // The flag changes before the callbacks run, so a caller reading it from inside its callback
  // sees the new state.
  m_bannerLoaded = true;
  AnswerLoads(m_bannerLoadCallback, true);
}
void VindleSDKAdapter::OnBannerFailedToLoad(const std::string&) {
  m_bannerLoaded = false;
  AnswerLoads(m_bannerLoadCallback, false);
}
void VindleSDKAdapter::OnIntersitialLoaded(const std::string&) {
  AnswerLoads(m_intersitialLoadCallback, true);
}
void VindleSDKAdapter::OnIntersitialFailedToLoad(const std::string&) {
  AnswerLoads(m_intersitialLoadCallback, false);
}
void VindleSDKAdapter::OnIntersitialOpened(const std::string&) {
  if (m_intersitialShowCallback) {
    // Copied: the callback may replace itself by asking for another interstitial.
    IntersitialCallback callback = m_intersitialShowCallback;
    // The slot stays filled after SHOW, because the same callback must still receive CLOSE.
    callback(VindleIntersitialStatus::SHOW);
  }
}
void VindleSDKAdapter::OnIntersitialClosed(const std::string&) {
  // Closing ends the request: the slot is emptied, so a repeated close message finds nobody to
  // answer.
  IntersitialCallback callback = std::exchange(m_intersitialShowCallback, nullptr);
  if (callback) callback(VindleIntersitialStatus::CLOSE);
}

void VindleSDKAdapter::OnExtraData(const std::string& text) {
  // Each push replaces the previous text whole; nothing is merged or checked here. The JSON is
  // parsed at each read, in OnlindParametersStringByVindleSDK, which looks at the flag first.
  VindleUtils::extraData = text;
  VindleUtils::getReceiveExtraData = true;
}
