#pragma once
// A button that asks for a rewarded video and runs `onClick` once the video was watched. It refuses
// clicks from its click until the video's outcome: a watched video runs onClick exactly once, a
// skipped or failed one only makes the button clickable again. The placement "boss_reward" is
// shown (for this and every later click) as "Success_CoinDouble".
#include <string>

#include "game/online/ads/AuthoredCallList.h"
#include "game/ui/buttons/UIButton.h"

class ButtonMethodCallerWhenAdWatched : public UIButton {
  ENG_TYPE(ButtonMethodCallerWhenAdWatched, UIButton)

  std::string placementId = "default";
  AuthoredCallList onClick;

  void Fields(eng::FieldVisitor& v) {
    v("placementId", placementId);
    v("onClick", onClick);
  }

  bool CanClick() override { return UIButton::CanClick() && _canClick; }
  void ClickAction() override;
  void OnAdSkipped() { RemoveEvents(); }
  void OnAdFailed() { RemoveEvents(); }
  void OnAdCompleted();
  // Clickable again; the result handlers leave the rewarded ad (when the Ads manager exists).
  void RemoveEvents();
  bool IsWaitingForAd() const { return !_canClick; }

  void OnDestroy() override;

 private:
  bool _canClick = true;
};
