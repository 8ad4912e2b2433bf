#pragma once
// A notification without behaviour of its own: its template is told apart by type.
#include "game/ui/notifications/Notification.h"

class NotificationStat : public Notification {
  ENG_TYPE(NotificationStat, Notification)
};
