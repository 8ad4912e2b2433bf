#pragma once
// The join screen's hint ("hold a corner to join"): sent when it starts, hidden as soon as a seat
// is pressed (the join screen's Used).
#include "engine/core/Ref.h"
#include "game/ui/notifications/NotificationSender.h"

class CharacterSelector;

class VersusLevelSelectorHint : public NotificationSender {
  ENG_TYPE(VersusLevelSelectorHint, NotificationSender)

  eng::Ref<CharacterSelector> _characterSelector;

  void Fields(eng::FieldVisitor& v);

  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnUsed() { Hide(); }
};
