#pragma once
// A button that grants a reward bundle with its multiplier and claim ratio, then raises Claimed.
// It latches: one grant per offer, however often it is tapped (a double tap grants once). SetRewards
// starts a new offer (a screen opened again offers the claim again).
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/buttons/UIButton.h"

class Rewards;
class Reward;
class RewardIcons;

class ClaimRewardButton : public UIButton {
  ENG_TYPE(ClaimRewardButton, UIButton)

  Rewards* rewards = nullptr;
  eng::Ref<RewardIcons> rewardIcons;
  int multiplier = 1;
  eng::Ref<eng::Text> multiplierText;
  float claimRatio = 1;

  eng::Event<ClaimRewardButton*> Claimed;

  void Fields(eng::FieldVisitor& v);

  // The button's set-up, then "X" + multiplier in multiplierText.
  void OnCreate() override;

  // Stores the bundle for a new offer and shows its icons for this button's multiplier.
  void SetRewards(Rewards* newRewards);
  const std::vector<Reward*>& GetRewards() const;
  // Grants the bundle and raises Claimed, once per offer.
  void WasClaimed();
  bool HasClaimed() const { return _claimed; }

  bool CanClick() override { return UIButton::CanClick() && !_claimed; }
  void ClickAction() override { WasClaimed(); }

 private:
  bool _claimed = false;
};
