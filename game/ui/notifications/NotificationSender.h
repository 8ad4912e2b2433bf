#pragma once
// Shows one notification through the scene's NotificationManager with the default template: the
// translation of `message` (the text "NULL" when the term has no translation), `icon`, the two
// colours and `showTime`. Sends when it starts; subclasses that send on an event override OnStart.
#include <string>

#include "engine/core/Component.h"
#include "game/ui/notifications/Notification.h"

class NotificationSender : public eng::Component {
  ENG_TYPE(NotificationSender, eng::Component)

  std::string message;  // a localization term
  std::string icon;     // a sprite name
  eng::Color color = eng::Color::White();
  eng::Color iconColor = eng::Color::White();
  float showTime = 2;

  void Fields(eng::FieldVisitor& v) {
    v("message", message);
    v("icon", icon);
    v("color", color);
    v("iconColor", iconColor);
    v("showTime", showTime);
  }

  void OnStart() override { SendMessage(); }
  // Keeps the notification shown for Hide. Without a NotificationManager in the scene: logged, and
  // nothing is shown.
  virtual void SendMessage();
  // Hides the last notification sent, when it still exists.
  void Hide();
  Notification* LastNotification() const { return _notification.Get(); }

 protected:
  eng::Ref<Notification> _notification;
};
