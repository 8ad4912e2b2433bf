#pragma once
// The menu scene's driver: when the logo interlude is done, the UI state becomes MAIN_MENU (the
// other entries flushed, the new one flushable).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/modes/Breaker.h"

class MainMenu : public eng::Component {
  ENG_TYPE(MainMenu, eng::Component)

  eng::Ref<Breaker> _logo;

  void Fields(eng::FieldVisitor& v) { v("_logo", _logo); }

  void OnStart() override;
  void OnDestroy() override;
  void LogoDone();
};
