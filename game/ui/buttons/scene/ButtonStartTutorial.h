#pragma once
// The tutorial button: the same redirect as the start button (the intro's tutorial scene while the
// intro was never seen, else its loader's own scene), without the game-blocking test.
#include "game/ui/buttons/scene/ButtonStartGame.h"

class ButtonStartTutorial : public UIButton, public StartButtonIntros, public eng::ContentValidated {
  ENG_TYPE(ButtonStartTutorial, UIButton)

  void Fields(eng::FieldVisitor& v) { IntroFields(v); }
  void ValidateContent(eng::ContentIssues& issues) override {
    ValidateIntroes(_introes, _targetControls, _settings, issues);
  }
  void ClickAction() override;
};
