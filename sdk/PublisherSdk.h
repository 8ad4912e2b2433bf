#pragma once
// The publisher's native SDK: ad units (banner, interstitial, rewarded, native) with their loads,
// readiness and shows, its own event log and the attribution record. Results come back later as
// named messages with one text argument to the receiver object RECEIVER_NAME (see MessageTarget):
//   setRewardListener_onRewardedVideoAdLoaded / _onRewardedVideoAdFailedToLoad: the latest loadReward;
//   setRewardListener_onRewardedVideoAdClosed: the shown video closed, "1" when the reward was earned;
//   setNativeListener_onAdLoaded / _onAdFailedToLoad / _onShowSuccess;
//   ReceiveExtraData: a JSON object of online parameters, possibly several times per run;
// and further listener messages of each unit that the game only logs.
// The app id passed to init is a secret: an implementation never writes it to a log or a file.
#include <string>

namespace sdk {

class PublisherSdk {
 public:
  static constexpr const char* RECEIVER_NAME = "VindleAdverManager";

  virtual ~PublisherSdk() = default;

  virtual void init(const std::string& appId, const std::string& userType, const std::string& unitName) = 0;
  virtual void initBanner(const std::string& unit) = 0;
  virtual void initInterstitial(const std::string& unit) = 0;
  virtual void initReward(const std::string& unit) = 0;
  virtual void initNative(const std::string& unit) = 0;
  virtual void setBannerListener(const std::string& unit) = 0;
  virtual void setInterstitialListener(const std::string& unit) = 0;
  virtual void setRewardListener(const std::string& unit) = 0;
  virtual void setNativeListener(const std::string& unit) = 0;

  virtual void loadReward(const std::string& unit) = 0;
  virtual bool isReady(const std::string& unit) = 0;
  virtual void showReward(const std::string& unit, const std::string& position, const std::string& come,
                          const std::string& token) = 0;

  virtual void loadNative(const std::string& unit) = 0;
  virtual bool isReadyNative(const std::string& unit) = 0;
  virtual void showNative(const std::string& unit, float x, float y, float width, float height) = 0;
  virtual void hideNative() = 0;

  virtual void loadBanner(const std::string& unit) = 0;
  virtual void showBanner(const std::string& unit) = 0;
  virtual void removeBanner(const std::string& unit) = 0;
  virtual void loadInterstitial(const std::string& unit) = 0;
  virtual bool isReadyInterstitial(const std::string& unit) = 0;
  virtual void showInterstitial(const std::string& unit) = 0;
  virtual void showCrossPromotion(const std::string& url) = 0;

  virtual void vindleEventLog(const std::string& sort, const std::string& type, const std::string& position,
                              const std::string& extra) = 0;
  virtual void ReceiveAttributionData(const std::string& json) = 0;
};

}  // namespace sdk
