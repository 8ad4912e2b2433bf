/*
 * Turns a change of the coin total into one analytics resource event, choosing source or sink by
 * the sign and sending the magnitude. The change is also kept in m_eventExtra, even when there is
 * no analytics service to send it to.
 */
#include "game/publisher/ResourceEvent.h"

#include <climits>
#include <cstdint>

#include "engine/core/Engine.h"
#include "game/publisher/PersistentComponent.h"
#include "sdk/AnalyticsService.h"
#include "sdk/Services.h"

ResourceEvent* ResourceEvent::Instance() {
  if (s_instance) return s_instance.Get();
  s_instance.Reset(CreatePersistentComponent<ResourceEvent>("ResourceEvent"));
  return s_instance.Get();
}

void ResourceEvent::OnDestroy() {
  if (s_instance == this) s_instance.Reset();
}

void ResourceEvent::RewardAmountEvent(const std::string& saveId, int _total, int _amount) {
  if (_amount == 0 || saveId != "coins") return;
  // |INT_MIN| does not fit an int: the magnitude is taken in 64 bits and the record keeps it capped.
  int64_t magnitude = _amount < 0 ? -static_cast<int64_t>(_amount) : static_cast<int64_t>(_amount);
  // Only INT_MIN reaches the cap: its magnitude 2147483648 is recorded as 2147483647, while the
  // service gets the uncapped value as a float.
  m_eventExtra = {"coins", _total, static_cast<int>(magnitude > INT_MAX ? INT_MAX : magnitude)};
  auto* analytics = sdk::Services::Analytics();
  if (!analytics) return;
  if (_amount > 0)
    analytics->ResourceEvent(sdk::ResourceFlow::Source, "VindleCoin", static_cast<float>(magnitude), "reward",
                             videoFLg ? "Video" : "NoVideo");
  else
    analytics->ResourceEvent(sdk::ResourceFlow::Sink, "VindleCoin", static_cast<float>(magnitude), "spend",
                             "spendCoin");
}
