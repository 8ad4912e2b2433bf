#pragma once
// The scene's maker of notifications: instantiates a template (the caller's, else the default one)
// under its own object, fills it in and activates it; the notification then shows itself.
#include <string>

#include "engine/core/Math.h"
#include "game/framework/managers/StaticInstance.h"
#include "game/ui/notifications/Notification.h"

class NotificationManager : public StaticInstance<NotificationManager> {
  ENG_TYPE(NotificationManager, StaticInstance<NotificationManager>)

  // The template used when a caller gives none: an object of the scene (deactivated when the
  // manager is created) or a template.
  eng::Ref<Notification> _defaultNotification;

  void Fields(eng::FieldVisitor& v) { v("_defaultNotification", _defaultNotification); }

  // Registers as the scene's instance and deactivates the default template.
  void OnCreate() override;

  // A new notification from `notification` (or the default template): icon (at native size),
  // message, background colour and icon colour set; `showTime` replaces the template's unless it is
  // -1 (0 included); placed under this object at local position 0 and scale 1, and activated.
  // nullptr (logged) without any template.
  Notification* Show(const std::string& message, const std::string& icon, eng::Color color,
                     eng::Color iconColor, float showTime = -1, Notification* notification = nullptr);
  // "Test" on red with a white icon for 2 s.
  Notification* TestNotification();
};
