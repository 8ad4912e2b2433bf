#pragma once
// Dismisses the nearest overlay on the button's object or its ancestors (the overlay's own minimum
// dismiss time still applies). Refuses taps during the first 0.5 s of real time after the button
// first starts; the start time is taken once, so a screen reopened from the cache does not wait
// again.
#include <limits>

#include "game/ui/buttons/UIButton.h"

class ButtonCloseOverlay : public UIButton {
  ENG_TYPE(ButtonCloseOverlay, UIButton)

  static constexpr float MIN_TIME_BEFORE_CLICK = 0.5f;

  void OnStart() override;
  bool CanClick() override;
  void ClickAction() override;
  // Real seconds since the button first started; the largest float before it starts.
  float GetPassedTime() const;

 private:
  float _startTime = std::numeric_limits<float>::max();
};
