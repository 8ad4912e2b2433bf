#pragma once
// The in-game restart button: a permitted click restarts the scene through the rules object. Clicks
// are refused while the scene's game-blocking flag is set (a scene without one is not blocked).
#include "game/ui/buttons/UIButton.h"

class GameRulesRestartButton : public UIButton {
  ENG_TYPE(GameRulesRestartButton, UIButton)

  bool CanClick() override;
  // GameRules::script()->Restart(); nothing (with a warning) when the scene has no rules object.
  void ClickAction() override;
};
