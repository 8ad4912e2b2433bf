#pragma once
// The receiver of the publisher SDK's messages: a component on the persistent object named
// "VindleAdverManager", to which the native side addresses every message (a method called by name
// with one text). Each message has one handler, which writes a debug line with the message name and
// its text, then raises that message's static event with the text. Messages arrive on the main
// thread, one at a time.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class VindleAdverManager : public eng::Component {
  ENG_TYPE(VindleAdverManager, eng::Component)

  static constexpr const char* OBJECT_NAME = "VindleAdverManager";

  // Every message the receiver takes.
  static constexpr std::array MESSAGES = {
      // answered by the adapter
      "setRewardListener_onRewardedVideoAdLoaded",
      "setRewardListener_onRewardedVideoAdFailedToLoad",
      "setRewardListener_onRewardedVideoAdClosed",
      "setRewardListener_onRewarded",
      "setNativeListener_onAdLoaded",
      "setNativeListener_onAdFailedToLoad",
      "setNativeListener_onShowSuccess",
      "setBannerListener_onAdLoaded",
      "setBannerListener_onAdFailedToLoad",
      "setInterstitialListener_onAdLoaded",
      "setInterstitialListener_onAdFailedToLoad",
      "setInterstitialListener_onAdOpened",
      "setInterstitialListener_onAdClosed",
      "ReceiveExtraData",
      // the rewarded video's other messages
      "setRewardListener_onRewardedVideoAdLeftApplication",
      "setRewardListener_onRewardedVideoAdOpened",
      "setRewardListener_onRewardedVideoStarted",
      "setRewardListener_onRewardedVideoCompleted",
      "setRewardListener_onRewardedVideoClickAd",
      "setRewardListener_onRewardedReadyAd",
      "setRewardListener_onRewardedVideoAdOpenFailed",
      // the banner's, the interstitial's and the native ad's other messages
      "setBannerListener_onAdOpened",
      "setBannerListener_onAdLeftApplication",
      "setBannerListener_onAdClosed",
      "setBannerListener_onClick",
      "setBannerListener_onRequestAd",
      "setBannerListener_onReadyAd",
      "setBannerListener_onShowFailed",
      "setBannerListener_onShowSuccess",
      "setInterstitialListener_onAdLeftApplication",
      "setInterstitialListener_onClick",
      "setInterstitialListener_onRequestAd",
      "setInterstitialListener_onReadyAd",
      "setInterstitialListener_onShowFailed",
      "setInterstitialListener_onShowSuccess",
      "setNativeListener_onAdOpened",
      "setNativeListener_onAdLeftApplication",
      "setNativeListener_onAdClosed",
      "setNativeListener_onClick",
      "setNativeListener_onRequestAd",
      "setNativeListener_onReadyAd",
      "setNativeListener_onShowFailed",
      "ReceiveSettingData",
  };

  // The receiver, creating its persistent object when there is none.
  static VindleAdverManager* Ensure();
  // The static event of `message`, one of MESSAGES (anything else is a programmer's mistake).
  static eng::Event<std::string>& On(std::string_view message);

  // The handler of MESSAGES[I], registered by the message's name.
  template <size_t I>
  void Receive(std::string text) {
    Handle(I, text);
  }
  static void Methods(eng::MethodTable<VindleAdverManager>& m) {
    Register(m, std::make_index_sequence<MESSAGES.size()>{});
  }

  void OnDestroy() override;

 private:
  template <size_t... I>
  static void Register(eng::MethodTable<VindleAdverManager>& m, std::index_sequence<I...>) {
    (m.Add(MESSAGES[I], &VindleAdverManager::Receive<I>), ...);
  }
  void Handle(size_t message, const std::string& text);
  static inline eng::Ref<VindleAdverManager> s_instance;
};
