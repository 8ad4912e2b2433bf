#pragma once
// A word of courage for the player as the menu opens: sends its notification when the logo
// interlude `_logo` is done, not when it starts.
#include "engine/core/Ref.h"
#include "game/modes/Breaker.h"
#include "game/ui/notifications/NotificationSender.h"

class InstertCourageNotification : public NotificationSender {
  ENG_TYPE(InstertCourageNotification, NotificationSender)

  eng::Ref<Breaker> _logo;

  void Fields(eng::FieldVisitor& v) { v("_logo", _logo); }

  void OnStart() override;
  void OnDestroy() override;

 private:
  void LogoDone() { SendMessage(); }
};
