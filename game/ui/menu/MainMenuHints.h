#pragma once
// The menu's rotating hints: from 8 s after the logo interlude is done, one hint notification every
// 8 s (engine time), the terms of `hints` in list order, wrapping around. Nothing is sent when the
// component starts, and an empty list sends nothing at all.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/modes/Breaker.h"
#include "game/ui/notifications/NotificationSender.h"

class MainMenuHints : public NotificationSender {
  ENG_TYPE(MainMenuHints, NotificationSender)

  static constexpr float HINT_INTERVAL = 8;

  std::vector<std::string> hints;  // localization terms
  eng::Ref<Breaker> _logo;

  void Fields(eng::FieldVisitor& v) {
    v("hints", hints);
    v("_logo", _logo);
  }

  void OnStart() override;
  void OnDestroy() override;
  void LogoDone();

 private:
  eng::Routine CycleHints();
};
