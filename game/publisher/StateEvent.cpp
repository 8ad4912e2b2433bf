#include "game/publisher/StateEvent.h"

#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"

void StateEvent::OnEnable() {
  Send(EventState::impression);
}

void StateEvent::OnClickAllowed() {
  Send(EventState::click);
}

void StateEvent::Send(EventState state) {
  const char* third = eng::EnumNames<EventState>::Get()->NameOf(static_cast<int>(state));
  VindleAnalyticsManager::DesignEvent(
      VindleLogType::Analytics + VindleLogType::CloudAnalytics + VindleLogType::VindleSdk, first, second,
      std::string(third ? third : ""));
}
