#pragma once
// The retention reward: offers a bundle (the coins earned while away) with a plain claim button and
// a claim-after-video button. The buttons grant; the screen presents the rewards at the claiming
// button's multiplier, once per opening, and closes when the presentation ends. Closing (claimed or
// dismissed) resets the bundle's rewards: the coins earned away start filling up again.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/overlays/OverlayAnimated.h"

class ClaimRewardButton;
class ClaimRewardWithAdsButton;
class Rewards;
class Sequence;

class OverlayTimeRewardDynamic : public OverlayAnimated {
  ENG_TYPE(OverlayTimeRewardDynamic, OverlayAnimated)

  eng::Ref<ClaimRewardButton> claimButton;
  eng::Ref<ClaimRewardWithAdsButton> claimWithAdsButton;
  Rewards* rewards = nullptr;
  eng::Ref<eng::Text> _rewardText;
  eng::Ref<eng::GameObject> rewardsContainer;
  eng::Ref<eng::GameObject> _dismissButton;
  eng::Ref<Sequence> sequence;

  void Fields(eng::FieldVisitor& v);

  // Opens, sends the impression, starts a new offer on both buttons and shows its amount.
  void Open() override;
  void OnClaimed(ClaimRewardButton* button);
  void OnSequenceEnd();
  // Once per opening: unsubscribes, resets the bundle's rewards, closes.
  void Close() override;
  void OnDestroy() override;
  bool WasClaimed() const { return _wasClaimed; }

 private:
  void Unsubscribe();
  bool _wasClaimed = false;
  bool _closing = false;
};
