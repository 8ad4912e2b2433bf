/*
 * Plays the publisher's ad SDK in memory. Each call is recorded first; loads and shows then take
 * an outcome from a script or the defaults and post the resulting messages to the queue, which
 * hands them to the message target at a later pump. One loaded flag per ad kind links the two
 * halves: a load's answer sets it, and the ready checks and shows read it. Calls made before init
 * are recorded too, but their loads fail.
 */
#include "sdk/ScriptedPublisherSdk.h"

#include <algorithm>
#include <cassert>

namespace sdk {

ScriptedPublisherSdk::ScriptedPublisherSdk(ServiceQueue& queue, MessageTarget& target)
    : _queue(queue), _target(target) {}

void ScriptedPublisherSdk::SetDelayFrames(int frames) {
  // With asserts compiled out, a negative delay becomes 0, so _delayFrames stays valid for
  // Frames() and ServiceQueue::Post.
  assert(frames >= 0 && "ScriptedPublisherSdk::SetDelayFrames: a delay is a number of frames, 0 or more");
  _delayFrames = std::max(frames, 0);
}

void ScriptedPublisherSdk::Record(std::string method, std::vector<std::string> args) {
  _calls.push_back({std::move(method), std::move(args)});
}

std::vector<std::string> ScriptedPublisherSdk::CallNames() const {
  std::vector<std::string> names;
  for (const auto& c : _calls) names.push_back(c.method);
  return names;
}

int ScriptedPublisherSdk::CallCount(const std::string& method) const {
  return static_cast<int>(
      std::count_if(_calls.begin(), _calls.end(), [&](const Call& c) { return c.method == method; }));
}

const ScriptedPublisherSdk::Call* ScriptedPublisherSdk::LastCall(const std::string& method) const {
  // Searches from the newest call back. The pointer refers into _calls, so recording another call
  // or clearing the list can invalidate it; read it before calling the SDK again.
  for (auto it = _calls.rbegin(); it != _calls.rend(); ++it)
    if (it->method == method) return &*it;
  return nullptr;
}

ScriptedPublisherSdk::LoadAnswer ScriptedPublisherSdk::NextLoad(std::deque<LoadAnswer>& script) {
  // The -1 is replaced by _delayFrames in Frames(), so unscripted loads follow the current SDK
  // delay.
  if (script.empty()) return {_defaultLoaded, -1};
  LoadAnswer answer = script.front();
  script.pop_front();
  return answer;
}

void ScriptedPublisherSdk::Send(int frames, std::vector<std::pair<std::string, std::string>> messages) {
  // The answer captures this object, so the queue must not be pumped after the object is gone
  // while such an answer is pending. One posted answer carries the whole list, which keeps other
  // answers from running between its messages.
  _queue.Post(frames, [this, messages = std::move(messages)] {
    for (const auto& [message, text] : messages) _target.SendMessage(RECEIVER_NAME, message, text);
  });
}

void ScriptedPublisherSdk::SendLater(const std::string& message, const std::string& text, int frames) {
  Send(Frames(frames), {{message, text}});
}

void ScriptedPublisherSdk::PushExtraData(const std::string& json, int frames) {
  SendLater("ReceiveExtraData", json, frames);
}

void ScriptedPublisherSdk::Load(std::deque<LoadAnswer>& script, bool& loadedFlag, const std::string& unit,
                                const char* loadedMessage, const char* failedMessage) {
  LoadAnswer answer = NextLoad(script);
  // Initialization is tested at the request, not at the answer: a load made before init fails even
  // if init runs before the answer arrives. Its scripted entry is consumed all the same.
  bool loaded = answer.loaded && _initialized;
  // The unit's state changes when the answer arrives, as the native side reports it.
  _queue.Post(Frames(answer.frames), [this, &loadedFlag, loaded, unit, loadedMessage, failedMessage] {
    // The flag changes before the message goes out, so a handler that asks for readiness sees the
    // new state. The last answer to arrive wins: a load scripted to succeed after 3 frames,
    // followed at once by one failing after 1, ends as loaded. The captured flag must be a member,
    // since it is written after Load has returned.
    loadedFlag = loaded;
    _target.SendMessage(RECEIVER_NAME, loaded ? loadedMessage : failedMessage, unit);
  });
}

void ScriptedPublisherSdk::init(const std::string& appId, const std::string& userType,
                                const std::string& unitName) {
  Record("init", {appId, userType, unitName});
  // Takes effect at once and sends no message, so a load on the next line can already succeed.
  _initialized = true;
}
void ScriptedPublisherSdk::initBanner(const std::string& unit) {
  Record("initBanner", {unit});
}
void ScriptedPublisherSdk::initInterstitial(const std::string& unit) {
  Record("initInterstitial", {unit});
}
void ScriptedPublisherSdk::initReward(const std::string& unit) {
  Record("initReward", {unit});
}
void ScriptedPublisherSdk::initNative(const std::string& unit) {
  Record("initNative", {unit});
}
void ScriptedPublisherSdk::setBannerListener(const std::string& unit) {
  Record("setBannerListener", {unit});
}
void ScriptedPublisherSdk::setInterstitialListener(const std::string& unit) {
  Record("setInterstitialListener", {unit});
}
void ScriptedPublisherSdk::setRewardListener(const std::string& unit) {
  Record("setRewardListener", {unit});
}
void ScriptedPublisherSdk::setNativeListener(const std::string& unit) {
  Record("setNativeListener", {unit});
}

void ScriptedPublisherSdk::loadReward(const std::string& unit) {
  Record("loadReward", {unit});
  Load(_rewardLoads, _rewardLoaded, unit, "setRewardListener_onRewardedVideoAdLoaded",
       "setRewardListener_onRewardedVideoAdFailedToLoad");
}

bool ScriptedPublisherSdk::isReady(const std::string& unit) {
  Record("isReady", {unit});
  // The flag covers all reward units together; the unit asked for is recorded but not compared.
  return _rewardLoaded;
}

void ScriptedPublisherSdk::showReward(const std::string& unit, const std::string& position,
                                      const std::string& come, const std::string& token) {
  Record("showReward", {unit, position, come, token});
  // Refused before the close script is read, so a show with nothing loaded leaves the scripted
  // closes for later shows.
  if (!_rewardLoaded) {
    SendLater("setRewardListener_onRewardedVideoAdOpenFailed", unit);
    return;
  }
  // Used up at the call, not at the close, so a second show before the closing message gets
  // open-failed unless another load has answered meanwhile.
  _rewardLoaded = false;
  CloseAnswer answer;
  if (!_rewardCloses.empty()) {
    answer = _rewardCloses.front();
    _rewardCloses.pop_front();
  }
  // Only the delay of this answer matters here; its text is not sent.
  if (!answer.opens) {
    SendLater("setRewardListener_onRewardedVideoAdOpenFailed", unit, answer.frames);
    return;
  }
  std::vector<std::pair<std::string, std::string>> messages = {
      {"setRewardListener_onRewardedVideoAdOpened", unit},
      {"setRewardListener_onRewardedVideoStarted", unit}};
  // Text "1" gives five messages: opened, started, completed, rewarded, closed. Text "0" gives
  // three: opened, started, closed. The closed message carries this text, while the others carry
  // the unit.
  if (answer.text == "1") {
    messages.push_back({"setRewardListener_onRewardedVideoCompleted", unit});
    messages.push_back({"setRewardListener_onRewarded", unit});
  }
  messages.push_back({"setRewardListener_onRewardedVideoAdClosed", answer.text});
  Send(Frames(answer.frames), std::move(messages));
}

void ScriptedPublisherSdk::loadNative(const std::string& unit) {
  Record("loadNative", {unit});
  Load(_nativeLoads, _nativeLoaded, unit, "setNativeListener_onAdLoaded",
       "setNativeListener_onAdFailedToLoad");
}

bool ScriptedPublisherSdk::isReadyNative(const std::string& unit) {
  Record("isReadyNative", {unit});
  return _nativeLoaded;
}

void ScriptedPublisherSdk::showNative(const std::string& unit, float x, float y, float width, float height) {
  Record("showNative",
         {unit, std::to_string(x), std::to_string(y), std::to_string(width), std::to_string(height)});
  // The outcome is fixed at the call, even if the flag changes before the message arrives. Showing
  // does not use up the ad, so it can be shown again until hideNative.
  SendLater(_nativeLoaded ? "setNativeListener_onShowSuccess" : "setNativeListener_onShowFailed", unit);
}

void ScriptedPublisherSdk::hideNative() {
  Record("hideNative", {});
  // A new load is needed after hiding, though a load answer still pending can set the flag again.
  _nativeLoaded = false;
}

void ScriptedPublisherSdk::loadBanner(const std::string& unit) {
  Record("loadBanner", {unit});
  // Banners have no script, so an empty one makes the load follow the default result and delay. A
  // local is enough because Load reads the script before returning.
  std::deque<LoadAnswer> none;
  Load(none, _bannerLoaded, unit, "setBannerListener_onAdLoaded", "setBannerListener_onAdFailedToLoad");
}
void ScriptedPublisherSdk::showBanner(const std::string& unit) {
  Record("showBanner", {unit});
}
void ScriptedPublisherSdk::removeBanner(const std::string& unit) {
  Record("removeBanner", {unit});
}

void ScriptedPublisherSdk::loadInterstitial(const std::string& unit) {
  Record("loadInterstitial", {unit});
  std::deque<LoadAnswer> none;
  Load(none, _interstitialLoaded, unit, "setInterstitialListener_onAdLoaded",
       "setInterstitialListener_onAdFailedToLoad");
}
bool ScriptedPublisherSdk::isReadyInterstitial(const std::string& unit) {
  Record("isReadyInterstitial", {unit});
  return _interstitialLoaded;
}
void ScriptedPublisherSdk::showInterstitial(const std::string& unit) {
  Record("showInterstitial", {unit});
  if (!_interstitialLoaded) {
    SendLater("setInterstitialListener_onShowFailed", unit);
    return;
  }
  // One load allows one show. The opened and closed messages then arrive together, in that order,
  // at the same pump.
  _interstitialLoaded = false;
  Send(Frames(-1),
       {{"setInterstitialListener_onAdOpened", unit}, {"setInterstitialListener_onAdClosed", unit}});
}
void ScriptedPublisherSdk::showCrossPromotion(const std::string& url) {
  Record("showCrossPromotion", {url});
}

void ScriptedPublisherSdk::vindleEventLog(const std::string& sort, const std::string& type,
                                          const std::string& position, const std::string& extra) {
  Record("vindleEventLog", {sort, type, position, extra});
}

void ScriptedPublisherSdk::ReceiveAttributionData(const std::string& json) {
  Record("ReceiveAttributionData", {json});
}

}  // namespace sdk
