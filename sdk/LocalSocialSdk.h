#pragma once
// The social network SDK's local stand-in. Records: "init", "activateApp", "appEvent" (with "name",
// "params", and "valueToSum" when given). Init completes one service delay later; events sent before
// that wait in its queue and are delivered right after it, in order (up to LocalService's MAX_WAITING).
// CoverGame/UncoverGame play the SDK's own screen over the game, for tests.
#include <functional>
#include <vector>

#include "sdk/LocalService.h"
#include "sdk/SocialSdk.h"

namespace sdk {

class LocalSocialSdk : public SocialSdk, public LocalService {
 public:
  LocalSocialSdk(ServiceQueue& queue, std::filesystem::path file);

  bool IsInitialized() const override { return _initialized; }
  void Init(std::function<void()> initComplete, std::function<void(bool shown)> gameShown) override;
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const nlohmann::json& params) override;

  void CoverGame() { Show(false); }
  void UncoverGame() { Show(true); }
  // The delivered app events named `name` ("appEvent" records).
  std::vector<nlohmann::json> AppEvents(const std::string& name) const;

 private:
  void Show(bool shown);
  bool _initialized = false;
  bool _initializing = false;
  std::function<void(bool)> _gameShown;
};

}  // namespace sdk
