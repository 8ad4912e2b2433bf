#pragma once
// The more-games button: its `red` badge follows RedPotManager whenever the button is enabled; a
// click goes to RedPotManager::OnClick.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ui/buttons/UIButton.h"

class ButtonMoreGame : public UIButton {
  ENG_TYPE(ButtonMoreGame, UIButton)

  eng::Ref<eng::GameObject> red;
  void Fields(eng::FieldVisitor& v) { v("red", red); }

  void OnEnable() override;
  void ClickAction() override;
};

// Opens the publisher's privacy-policy page.
class PrivacyPolicyButton : public UIButton {
  ENG_TYPE(PrivacyPolicyButton, UIButton)

  void ClickAction() override;
};
