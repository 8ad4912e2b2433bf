#pragma once
// The publisher's native SDK as the adapter calls it: one method per native call. Where the SDK
// does not exist (no implementation installed in sdk::Services) every call has no target: nothing
// happens and readiness answers false.
#include <string>

class VindleCurrentcyAdSingle {
 public:
  static constexpr const char* BANNER_UNIT = "KelvaroBN";
  static constexpr const char* INTERSTITIAL_UNIT = "KelvaroIV";
  static constexpr const char* REWARD_UNIT = "KelvaroRV";
  static constexpr const char* NATIVE_UNIT = "KelvaroNA";

  bool HasTarget() const;

  void init(const std::string& appId, const std::string& userType, const std::string& unitName);
  // The unit's init call followed by its listener call, for the four units in the order banner,
  // interstitial, rewarded, native.
  void InitUnits();
  void loadReward(const std::string& unit);
  bool isReady(const std::string& unit);
  void showReward(const std::string& unit, const std::string& position, const std::string& come,
                  const std::string& token);
  void loadNative(const std::string& unit);
  bool isReadyNative(const std::string& unit);
  void showNative(const std::string& unit, float x, float y, float w, float h);
  void hideNative();
  void loadBanner(const std::string& unit);
  void showBanner(const std::string& unit);
  void removeBanner(const std::string& unit);
  void loadInterstitial(const std::string& unit);
  bool isReadyInterstitial(const std::string& unit);
  void showInterstitial(const std::string& unit);
  void showCrossPromotion(const std::string& url);
  void vindleEventLog(const std::string& sort, const std::string& type, const std::string& position,
                      const std::string& extra);
  void ReceiveAttributionData(const std::string& json);
};
