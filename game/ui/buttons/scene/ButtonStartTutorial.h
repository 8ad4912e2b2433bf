#pragma once
// The tutorial button: the same redirect as the start button (the intro's tutorial scene while the
// intro was never seen, else its loader's own scene), without the game-blocking test.
#include "game/ui/buttons/scene/ButtonStartGame.h"

class ButtonStartTutorial : public UIButton, public StartButtonIntros {
  ENG_TYPE(ButtonStartTutorial, UIButton)

  void Fields(eng::FieldVisitor& v) { IntroFields(v); }
  void ClickAction() override;
};
