#pragma once
// Shows one notification through the scene's NotificationManager with the default template: the
// translation of `message` (the text "NULL" when the term has no translation), `icon`, the two
// colours and `showTime`. Sends when it starts; subclasses that send on an event override OnStart.
// The notification it sent follows language changes while it is out.
#include <string>

#include "engine/core/Component.h"
#include "game/framework/ICustomLocalization.h"
#include "game/ui/notifications/Notification.h"

class NotificationSender : public eng::Component, public ICustomLocalization {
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

  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override { SendMessage(); }
  // The live notification takes the message in the new language.
  void Translate() override;
  // Keeps the notification shown for Hide. Without a NotificationManager in the scene: logged, and
  // nothing is shown.
  virtual void SendMessage();
  // Hides the last notification sent, when it still exists.
  void Hide();
  Notification* LastNotification() const { return _notification.Get(); }

 protected:
  // The translation of `message`, or "NULL".
  std::string Text() const;
  eng::Ref<Notification> _notification;
};
