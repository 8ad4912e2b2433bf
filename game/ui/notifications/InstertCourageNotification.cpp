/*
 * Ties the notification to the logo's Done event, unsubscribing on destruction so that the logo
 * never calls a destroyed sender.
 */
#include "game/ui/notifications/InstertCourageNotification.h"

void InstertCourageNotification::OnStart() {
  if (Breaker* logo = _logo.Get()) logo->Done.Add(this, &InstertCourageNotification::LogoDone);
}

void InstertCourageNotification::OnDestroy() {
  NotificationSender::OnDestroy();
  if (Breaker* logo = _logo.Get()) logo->Done.Remove(this, &InstertCourageNotification::LogoDone);
}
