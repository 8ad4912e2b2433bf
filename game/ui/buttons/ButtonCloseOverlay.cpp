/*
 * Measures real time from the first start, with the largest float marking a button that has not
 * started.
 */
#include "game/ui/buttons/ButtonCloseOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/overlays/Overlay.h"

void ButtonCloseOverlay::OnStart() {
  UIButton::OnStart();
  if (_startTime == std::numeric_limits<float>::max()) _startTime = eng::Time::realtimeSinceStartup();
}

float ButtonCloseOverlay::GetPassedTime() const {
  if (_startTime == std::numeric_limits<float>::max()) return 0;
  return eng::Time::realtimeSinceStartup() - _startTime;
}

bool ButtonCloseOverlay::CanClick() {
  // The comparison is strict: exactly 0.5 s still refuses, and so does an unstarted button, which
  // reports 0.
  return DoesAllowClicks() && GetPassedTime() > MIN_TIME_BEFORE_CLICK;
}

void ButtonCloseOverlay::ClickAction() {
  if (Overlay* overlay = GetComponentInParent<Overlay>(true)) overlay->Dismiss();
}
