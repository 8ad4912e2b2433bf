#pragma once
// A testing button: every upgrade of the tree back to step 0 (in list order), then the scene's
// overlay resolver walks its screens again. Refused while the game is blocked. It only resets: the
// reward ladder is left as it is (a press is never a free level).
#include "game/ui/buttons/UIButton.h"

class RewardLadder;
class UpgradeTreeTemplate;

class ResetUpgradesButton : public UIButton {
  ENG_TYPE(ResetUpgradesButton, UIButton)

  UpgradeTreeTemplate* _upgrades = nullptr;
  RewardLadder* ladder = nullptr;  // authored with the button; a reset leaves it alone
  void Fields(eng::FieldVisitor& v);

  bool CanClick() override;
  void ClickAction() override;
};
