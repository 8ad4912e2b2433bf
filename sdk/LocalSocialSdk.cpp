/*
 * Turns the game's social calls into records handed to LocalService, with two flags that allow one
 * start at a time. Init finishes inside the delivered answer, not in the call itself, and the
 * screen callback stored there serves later cover and uncover calls.
 */
#include "sdk/LocalSocialSdk.h"

#include "engine/core/Log.h"

namespace sdk {

LocalSocialSdk::LocalSocialSdk(ServiceQueue& queue, std::filesystem::path file)
    : LocalService(queue, std::move(file), "social") {}

void LocalSocialSdk::Init(std::function<void()> initComplete, std::function<void(bool shown)> gameShown) {
  if (_initialized || _initializing) {
    eng::Debug::LogWarning("[sdk] social: already started; the second start is ignored");
    return;
  }
  _initializing = true;
  _gameShown = std::move(gameShown);
  const bool queued = Submit({{"call", "init"}}, [this, initComplete = std::move(initComplete)] {
    _initialized = true;
    // Both flags are settled before Started() and initComplete run, so code called from either
    // sees IsInitialized() as true.
    _initializing = false;
    Started();
    if (initComplete) initComplete();
  });
  if (!queued) _initializing = false;  // a failing service stays stopped; a later start may work
}

void LocalSocialSdk::ActivateApp() {
  SubmitWhenStarted({{"call", "activateApp"}});
}

void LocalSocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                 const nlohmann::json& params) {
  // Params that are null, an array or a plain value are recorded as an empty object, and the event
  // is still kept.
  nlohmann::json record = {{"call", "appEvent"}, {"name", name},
                           {"params", params.is_object() ? params : nlohmann::json::object()}};
  if (valueToSum) record["valueToSum"] = *valueToSum;
  SubmitWhenStarted(std::move(record));
}

std::vector<nlohmann::json> LocalSocialSdk::AppEvents(const std::string& name) const {
  std::vector<nlohmann::json> out;
  for (const nlohmann::json& r : DeliveredCalls("appEvent"))
    if (r.value("name", "") == name) out.push_back(r);
  return out;
}

void LocalSocialSdk::Show(bool shown) {
  if (_gameShown) _gameShown(shown);
}

}  // namespace sdk
