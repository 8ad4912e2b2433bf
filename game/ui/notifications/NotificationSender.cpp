#include "game/ui/notifications/NotificationSender.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "game/ui/notifications/NotificationManager.h"

void NotificationSender::SendMessage() {
  const eng::Localization* texts = eng::Localization::TryCurrent();
  std::string text = texts ? texts->GetTranslation(message) : std::string();
  if (text.empty()) text = "NULL";
  NotificationManager* manager = NotificationManager::script();
  if (!manager) {
    eng::Debug::LogWarning("NotificationSender on " + gameObject().name +
                           ": the scene has no NotificationManager; nothing is shown");
    return;
  }
  _notification.Reset(manager->Show(text, icon, color, iconColor, showTime));
}

void NotificationSender::Hide() {
  if (Notification* notification = _notification.Get()) notification->Hide();
}
