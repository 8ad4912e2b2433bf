#pragma once
// A testing button: one level up on the reward ladder, then every upgrade of the tree back to step 0
// (in list order). Refused while the game is blocked. The overlay resolver that would then offer the
// level-up screen does not exist yet, so nothing is offered after the click.
#include "game/ui/buttons/UIButton.h"

class RewardLadder;
class UpgradeTreeTemplate;

class ResetUpgradesButton : public UIButton {
  ENG_TYPE(ResetUpgradesButton, UIButton)

  UpgradeTreeTemplate* _upgrades = nullptr;
  RewardLadder* ladder = nullptr;
  void Fields(eng::FieldVisitor& v);

  bool CanClick() override;
  void ClickAction() override;
};
