#pragma once
// The tutorial button of a pop-up screen: loads the tutorial of the active control scheme's intro,
// seen or not, and closes the pop-up it sits on. Without an intro for the active scheme the click
// loads the loader's own scene.
#include <vector>

#include "engine/assets/ContentValidation.h"
#include "game/fighters/player/GameSettings.h"
#include "game/ui/buttons/scene/ButtonLoadScene.h"
#include "game/ui/menu/IntroData.h"

class ButtonHowToPlay : public ButtonLoadScene, public eng::ContentValidated {
  ENG_TYPE(ButtonHowToPlay, ButtonLoadScene)

  std::vector<IntroData*> _introes;
  GameSettings* _settings = nullptr;

  void Fields(eng::FieldVisitor& v) {
    v("_introes", _introes);
    v("_settings", _settings);
  }
  // The start buttons' rules for intros lists.
  void ValidateContent(eng::ContentIssues& issues) override;
  void ClickAction() override;
  IntroData* GetIntro() const;
};
