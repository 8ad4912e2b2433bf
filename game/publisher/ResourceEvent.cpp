#include "game/publisher/ResourceEvent.h"

#include <cstdlib>
#include <limits>

#include "engine/core/Engine.h"
#include "game/publisher/LogTool.h"

namespace {

eng::Ref<ResourceEvent>& Stored() {
  static eng::Ref<ResourceEvent> instance;
  return instance;
}

// The analytics service's resource-event entry point; writes what it would send.
void SendResourceEvent(const std::string& flow, const std::string& currency, int amount,
                       const std::string& itemType, const std::string& itemId) {
  LogTool::Log(flow + " " + currency + " " + std::to_string(amount) + " " + itemType + " " + itemId, __FILE__,
               "RewardAmountEvent");
}

}  // namespace

ResourceEvent* ResourceEvent::Instance() {
  if (ResourceEvent* stored = Stored().Get()) return stored;
  eng::GameObject* go = eng::Engine::Current().CreateObject("ResourceEvent");
  eng::DontDestroyOnLoad(go);
  Stored().Reset(go->AddComponent<ResourceEvent>());
  return Stored().Get();
}

void ResourceEvent::OnDestroy() {
  if (Stored() == this) Stored().Reset();
}

void ResourceEvent::RewardAmountEvent(const std::string& saveId, int total, int amount) {
  if (amount == 0 || saveId != "coins") return;
  // |INT_MIN| does not fit an int; a spend that large reports the largest amount.
  const int magnitude =
      amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(amount);
  m_eventExtra = EventExtra{"coins", total, magnitude};
  if (amount > 0)
    SendResourceEvent("source", "VindleCoin", magnitude, "reward", videoFLg ? "Video" : "NoVideo");
  else
    SendResourceEvent("sink", "VindleCoin", magnitude, "spend", "spendCoin");
}
