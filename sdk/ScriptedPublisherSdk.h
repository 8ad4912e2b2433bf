#pragma once
// The local publisher SDK: answers the game's calls with the SDK's named messages after a number of
// frames, with outcomes a test chooses, and keeps every call (in memory only: init's app id is a
// secret). Outcomes come from per-kind scripts consumed one per request, falling back to the
// defaults when a script is empty; each scripted answer may carry its own delay, so answers can
// arrive out of order.
//   loadReward: the loaded or failed-to-load message; a loaded video makes isReady true.
//   showReward: with a video ready: opened, started, (completed and rewarded when the close text
//     is "1"), then closed with the scripted text (default "1"); the video is used up. With none
//     ready, or when the answer is scripted not to open: the open-failed message only (a scripted
//     failure uses the ready video up too).
//   loadNative / showNative: loaded or failed-to-load; show success when loaded, else show failed.
//   loadBanner / loadInterstitial: loaded (or failed); showInterstitial: opened, then closed.
// A load before init answers failed-to-load.
#include <deque>
#include <vector>

#include "sdk/MessageTarget.h"
#include "sdk/PublisherSdk.h"
#include "sdk/ServiceQueue.h"

namespace sdk {

class ScriptedPublisherSdk : public PublisherSdk {
 public:
  struct Call {
    std::string method;
    std::vector<std::string> args;
  };
  struct LoadAnswer {
    bool loaded = true;
    int frames = -1;  // -1: the SDK's delay
  };
  struct CloseAnswer {
    std::string text = "1";
    int frames = -1;
    bool opens = true;  // false: the video fails to open
  };

  ScriptedPublisherSdk(ServiceQueue& queue, MessageTarget& target);

  void SetDelayFrames(int frames);
  void SetDefaultLoadResult(bool loaded) { _defaultLoaded = loaded; }
  void ScriptRewardLoad(LoadAnswer answer) { _rewardLoads.push_back(answer); }
  void ScriptRewardClose(CloseAnswer answer) { _rewardCloses.push_back(std::move(answer)); }
  void ScriptNativeLoad(LoadAnswer answer) { _nativeLoads.push_back(answer); }
  // Sends ReceiveExtraData with json, as the SDK pushes its online parameters.
  void PushExtraData(const std::string& json, int frames = -1);
  // Sends any message, as the SDK would.
  void SendLater(const std::string& message, const std::string& text, int frames = -1);

  const std::vector<Call>& Calls() const { return _calls; }
  std::vector<std::string> CallNames() const;
  int CallCount(const std::string& method) const;
  // The latest call of method; nullptr when none.
  const Call* LastCall(const std::string& method) const;
  void ClearCalls() { _calls.clear(); }
  bool Initialized() const { return _initialized; }

  void init(const std::string& appId, const std::string& userType, const std::string& unitName) override;
  void initBanner(const std::string& unit) override;
  void initInterstitial(const std::string& unit) override;
  void initReward(const std::string& unit) override;
  void initNative(const std::string& unit) override;
  void setBannerListener(const std::string& unit) override;
  void setInterstitialListener(const std::string& unit) override;
  void setRewardListener(const std::string& unit) override;
  void setNativeListener(const std::string& unit) override;
  void loadReward(const std::string& unit) override;
  bool isReady(const std::string& unit) override;
  void showReward(const std::string& unit, const std::string& position, const std::string& come,
                  const std::string& token) override;
  void loadNative(const std::string& unit) override;
  bool isReadyNative(const std::string& unit) override;
  void showNative(const std::string& unit, float x, float y, float width, float height) override;
  void hideNative() override;
  void loadBanner(const std::string& unit) override;
  void showBanner(const std::string& unit) override;
  void removeBanner(const std::string& unit) override;
  void loadInterstitial(const std::string& unit) override;
  bool isReadyInterstitial(const std::string& unit) override;
  void showInterstitial(const std::string& unit) override;
  void showCrossPromotion(const std::string& url) override;
  void vindleEventLog(const std::string& sort, const std::string& type, const std::string& position,
                      const std::string& extra) override;
  void ReceiveAttributionData(const std::string& json) override;

 private:
  void Record(std::string method, std::vector<std::string> args);
  int Frames(int scripted) const { return scripted >= 0 ? scripted : _delayFrames; }
  LoadAnswer NextLoad(std::deque<LoadAnswer>& script);
  // Posts messages that arrive together, in this order, at one pump.
  void Send(int frames, std::vector<std::pair<std::string, std::string>> messages);
  void Load(std::deque<LoadAnswer>& script, bool& loadedFlag, const std::string& unit,
            const char* loadedMessage, const char* failedMessage);

  ServiceQueue& _queue;
  MessageTarget& _target;
  int _delayFrames = 1;
  bool _defaultLoaded = true;
  bool _initialized = false;
  bool _rewardLoaded = false;
  bool _nativeLoaded = false;
  bool _bannerLoaded = false;
  bool _interstitialLoaded = false;
  std::deque<LoadAnswer> _rewardLoads;
  std::deque<LoadAnswer> _nativeLoads;
  std::deque<CloseAnswer> _rewardCloses;
  std::vector<Call> _calls;
};

}  // namespace sdk
