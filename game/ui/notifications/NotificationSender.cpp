/*
 * Translates a term, has the manager show it and keeps a reference to the result. Through that
 * reference Hide and language changes reach the notification; the sender is registered with the
 * LanguageManager from creation to destruction so that Translate gets called.
 */
#include "game/ui/notifications/NotificationSender.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "game/framework/managers/LanguageManager.h"
#include "game/ui/notifications/NotificationManager.h"

void NotificationSender::OnCreate() {
  if (LanguageManager* manager = LanguageManager::script()) manager->RegisterCustomLocalization(this);
}

void NotificationSender::OnDestroy() {
  // HasInstance is asked first, so script() is not called during teardown when no manager is left.
  if (LanguageManager::HasInstance())
    if (LanguageManager* manager = LanguageManager::script()) manager->RemoveCustomLoclization(this);
}

std::string NotificationSender::Text() const {
  const eng::Localization* texts = eng::Localization::TryCurrent();
  std::string text = texts ? texts->GetTranslation(message) : std::string();
  return text.empty() ? "NULL" : text;
}

void NotificationSender::Translate() {
  // The reference is empty before the first send and once the notification is gone; a language
  // change then does nothing.
  if (Notification* notification = _notification.Get()) notification->ChangeMessage(Text());
}

void NotificationSender::SendMessage() {
  const std::string text = Text();
  NotificationManager* manager = NotificationManager::script();
  if (!manager) {
    eng::Debug::LogWarning("NotificationSender on " + gameObject().name +
                           ": the scene has no NotificationManager; nothing is shown");
    return;
  }
  // An earlier notification is not hidden by a second send, but it no longer follows Hide or
  // Translate.
  _notification.Reset(manager->Show(text, icon, color, iconColor, showTime));
}

void NotificationSender::Hide() {
  if (Notification* notification = _notification.Get()) notification->Hide();
}
