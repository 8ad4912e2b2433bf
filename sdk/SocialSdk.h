#pragma once
// The social network's SDK: its start-up, the app-activation event, and app events (a name, an
// optional value to sum, and named parameters of numbers or texts).
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace sdk {

class SocialSdk {
 public:
  // The SDK's standard events and parameters.
  static constexpr const char* EVENT_TUTORIAL_COMPLETED = "tutorial_completed";
  static constexpr const char* EVENT_LEVEL_ACHIEVED = "level_achieved";
  static constexpr const char* PARAM_CONTENT_ID = "content_id";
  static constexpr const char* PARAM_SUCCESS = "success";
  static constexpr const char* PARAM_LEVEL = "level";

  virtual ~SocialSdk() = default;

  virtual bool IsInitialized() const = 0;
  // Starts the SDK. initComplete runs once it is ready; gameShown(false) runs while the SDK covers
  // the game with its own screen, gameShown(true) when the game shows again. Both on the main thread.
  virtual void Init(std::function<void()> initComplete, std::function<void(bool shown)> gameShown) = 0;
  virtual void ActivateApp() = 0;
  // params is a JSON object of numbers and texts.
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const nlohmann::json& params) = 0;
};

}  // namespace sdk
