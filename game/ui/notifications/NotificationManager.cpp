/*
 * Turns a template into a notification on screen. Show picks the template, clones it under this
 * manager, fills in the clone and activates it last, so that a clone of the inactive default
 * template starts with its content already in place.
 */
#include "game/ui/notifications/NotificationManager.h"

#include "engine/core/Engine.h"

void NotificationManager::OnCreate() {
  StaticInstance<NotificationManager>::OnCreate();
  // Left active, the template could show itself and, with autoHide, destroy itself, leaving
  // nothing to clone.
  if (_defaultNotification) _defaultNotification->gameObject().SetActive(false);
}

Notification* NotificationManager::Show(const std::string& message, const std::string& icon, eng::Color color,
                                        eng::Color iconColor, float showTime, Notification* notification) {
  Notification* source = notification ? notification : _defaultNotification.Get();
  if (!source) {
    eng::Debug::LogError("NotificationManager on " + gameObject().name +
                         ": no notification template; set _defaultNotification");
    return nullptr;
  }
  eng::GameObject* copy = eng::Instantiate(source->gameObject(), &transform());
  Notification* shown = eng::IsAlive(copy) ? copy->GetComponent<Notification>() : nullptr;
  if (!shown) return nullptr;
  shown->SetIcon(icon);
  shown->SetMessage(message);
  shown->SetColor(color);
  shown->SetIconColor(iconColor);
  // Set before activation, because the show routine reads showTime when it schedules Hide.
  if (showTime != -1) shown->showTime = showTime;
  copy->transform().SetLocalScale({1, 1});
  copy->transform().SetLocalPosition(eng::Vec2(0, 0));
  copy->SetActive(true);
  return shown;
}

Notification* NotificationManager::TestNotification() {
  return Show("Test", "", eng::Color(1, 0, 0, 1), eng::Color::White(), 2);
}
