#pragma once
// The in-game pause and resume button.
#include "game/ui/buttons/UIButton.h"

class PauseButton : public UIButton {
  ENG_TYPE(PauseButton, UIButton)

  enum class Mode { Pause = 0, Resume = 1 };
  Mode mode = Mode::Pause;
  void Fields(eng::FieldVisitor& v) { v("mode", mode); }

  // Resume: resumes every layer and makes IN_GAME the only flushable state. Pause: reports the
  // pending screen to analytics, pauses every layer and makes PAUSE the only flushable state.
  // A scene without a PauseManager or StateController skips that part.
  void ClickAction() override;
};

ENG_ENUM(PauseButton::Mode, {"Pause", 0}, {"Resume", 1})
