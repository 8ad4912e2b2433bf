/*
 * Sends a design event when the element is enabled and another for each click its button allows.
 * ListenToButton subscribes from OnEnable, or from OnStart when the button came later, and
 * OnDisable undoes it so that the next enable can subscribe afresh.
 */
#include "game/publisher/StateEvent.h"

#include "game/publisher/VindleAnalyticsManager.h"
#include "game/publisher/VindleLogType.h"
#include "game/ui/buttons/UIButton.h"

void StateEvent::OnEnable() {
  Send(EventState::impression);
  ListenToButton();
}

void StateEvent::OnStart() {
  // A button added after this component was enabled (content order) is found here.
  ListenToButton();
}

void StateEvent::OnDisable() {
  if (_button) _button->OnClickAllowed.Remove(this, &StateEvent::ButtonClickAllowed);
  _button.Reset();
}

void StateEvent::ListenToButton() {
  // OnEnable and OnStart both come here; a second subscription would report each click twice.
  if (_button) return;
  ButtonBase* button = GetComponent<UIButton>();
  if (!button) return;
  _button.Reset(button);
  button->OnClickAllowed.Add(this, &StateEvent::ButtonClickAllowed);
}

void StateEvent::ButtonClickAllowed(ButtonBase* /*button*/) {
  Send(EventState::click);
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
