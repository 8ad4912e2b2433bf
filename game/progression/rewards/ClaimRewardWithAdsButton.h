#pragma once
// A claim button that grants only after a rewarded video was watched to the end. While the video is
// pending further taps are refused; a skipped or failed video grants nothing and frees the button.
// For the placement "double_coins" it sends an impression when it is hidden after at least one
// second on screen.
#include <string>

#include "game/progression/rewards/ClaimRewardButton.h"

class ClaimRewardWithAdsButton : public ClaimRewardButton {
  ENG_TYPE(ClaimRewardWithAdsButton, ClaimRewardButton)

  std::string placementId = "default";

  void Fields(eng::FieldVisitor& v) { v("placementId", placementId); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool CanClick() override { return ClaimRewardButton::CanClick() && _canClick; }
  // Starts the video.
  void ClickAction() override;
  bool IsWaitingForVideo() const { return !_canClick; }

 private:
  void OnAdCompleted();
  void OnAdSkipped();
  void OnAdFailed();
  void RemoveSubscriptions();
  bool _canClick = true;
  float oldTime = 0;
};
