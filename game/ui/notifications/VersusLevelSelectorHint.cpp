/*
 * Sends the hint at start and lets the selector's Used event hide it.
 */
#include "game/ui/notifications/VersusLevelSelectorHint.h"

#include "game/modes/versus/CharacterSelector.h"

void VersusLevelSelectorHint::Fields(eng::FieldVisitor& v) {
  v("_characterSelector", _characterSelector);
}

void VersusLevelSelectorHint::OnStart() {
  SendMessage();
  if (CharacterSelector* selector = _characterSelector.Get())
    selector->Used.Add(this, &VersusLevelSelectorHint::OnUsed);
}

void VersusLevelSelectorHint::OnDestroy() {
  // The base call withdraws the language registration made in OnCreate; without it the manager
  // would keep a destroyed listener.
  NotificationSender::OnDestroy();
  if (CharacterSelector* selector = _characterSelector.Get())
    selector->Used.Remove(this, &VersusLevelSelectorHint::OnUsed);
}
