/*
 * Forwards ad, event and attribution calls to the publisher SDK currently registered in
 * sdk::Services. With none registered, the void calls do nothing and the readiness queries answer
 * false. Load and show calls therefore give their caller no sign of whether an SDK was there;
 * HasTarget answers that. No SDK pointer is kept between calls.
 */
#include "game/publisher/VindleCurrentcyAdSingle.h"

#include "sdk/PublisherSdk.h"
#include "sdk/Services.h"

// The SDK is looked up at every call: it may be replaced (or removed) between calls.
#define VINDLE_SDK_CALL(call)                                                 \
  do {                                                                        \
    if (sdk::PublisherSdk* native = sdk::Services::Publisher()) native->call; \
  } while (false)

// True only for the moment of the call, so the other methods test again for themselves.
bool VindleCurrentcyAdSingle::HasTarget() const {
  return sdk::Services::Publisher() != nullptr;
}

void VindleCurrentcyAdSingle::init(const std::string& appId, const std::string& userType,
                                   const std::string& unitName) {
  // The macro declares a local named native, which would hide a parameter of that name. The
  // arguments are evaluated only when there is an SDK.
  VINDLE_SDK_CALL(init(appId, userType, unitName));
}

// One lookup serves all eight calls, so the units and their listeners reach the same SDK object.
// Each unit is initialised before its listener is set.
void VindleCurrentcyAdSingle::InitUnits() {
  sdk::PublisherSdk* native = sdk::Services::Publisher();
  if (!native) return;
  native->initBanner(BANNER_UNIT);
  native->setBannerListener(BANNER_UNIT);
  native->initInterstitial(INTERSTITIAL_UNIT);
  native->setInterstitialListener(INTERSTITIAL_UNIT);
  native->initReward(REWARD_UNIT);
  native->setRewardListener(REWARD_UNIT);
  native->initNative(NATIVE_UNIT);
  native->setNativeListener(NATIVE_UNIT);
}

void VindleCurrentcyAdSingle::loadReward(const std::string& unit) {
  VINDLE_SDK_CALL(loadReward(unit));
}
bool VindleCurrentcyAdSingle::isReady(const std::string& unit) {
  sdk::PublisherSdk* native = sdk::Services::Publisher();
  // The null test comes first and ends the expression, so a missing SDK reads as "not ready".
  return native && native->isReady(unit);
}
void VindleCurrentcyAdSingle::showReward(const std::string& unit, const std::string& position,
                                         const std::string& come, const std::string& token) {
  VINDLE_SDK_CALL(showReward(unit, position, come, token));
}
void VindleCurrentcyAdSingle::loadNative(const std::string& unit) {
  VINDLE_SDK_CALL(loadNative(unit));
}
bool VindleCurrentcyAdSingle::isReadyNative(const std::string& unit) {
  sdk::PublisherSdk* native = sdk::Services::Publisher();
  return native && native->isReadyNative(unit);
}
void VindleCurrentcyAdSingle::showNative(const std::string& unit, float x, float y, float w, float h) {
  VINDLE_SDK_CALL(showNative(unit, x, y, w, h));
}
// Takes no unit, unlike loading and showing a native ad.
void VindleCurrentcyAdSingle::hideNative() {
  VINDLE_SDK_CALL(hideNative());
}
void VindleCurrentcyAdSingle::loadBanner(const std::string& unit) {
  VINDLE_SDK_CALL(loadBanner(unit));
}
void VindleCurrentcyAdSingle::showBanner(const std::string& unit) {
  VINDLE_SDK_CALL(showBanner(unit));
}
void VindleCurrentcyAdSingle::removeBanner(const std::string& unit) {
  VINDLE_SDK_CALL(removeBanner(unit));
}
void VindleCurrentcyAdSingle::loadInterstitial(const std::string& unit) {
  VINDLE_SDK_CALL(loadInterstitial(unit));
}
bool VindleCurrentcyAdSingle::isReadyInterstitial(const std::string& unit) {
  sdk::PublisherSdk* native = sdk::Services::Publisher();
  return native && native->isReadyInterstitial(unit);
}
void VindleCurrentcyAdSingle::showInterstitial(const std::string& unit) {
  VINDLE_SDK_CALL(showInterstitial(unit));
}
void VindleCurrentcyAdSingle::showCrossPromotion(const std::string& url) {
  VINDLE_SDK_CALL(showCrossPromotion(url));
}
void VindleCurrentcyAdSingle::vindleEventLog(const std::string& sort, const std::string& type,
                                             const std::string& position, const std::string& extra) {
  // The order here is sort, type, position, whereas VindleAnalyticsManager::VindleEventLog takes
  // position before type; mixing them up would still compile.
  VINDLE_SDK_CALL(vindleEventLog(sort, type, position, extra));
}
void VindleCurrentcyAdSingle::ReceiveAttributionData(const std::string& json) {
  // The JSON is handed on as text, neither parsed nor logged here.
  VINDLE_SDK_CALL(ReceiveAttributionData(json));
}
