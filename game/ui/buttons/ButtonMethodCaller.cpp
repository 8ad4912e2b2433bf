/*
 * Restarts a real-time wait on every enable and adds it to the base gate.
 */
#include "game/ui/buttons/ButtonMethodCaller.h"

#include "engine/core/Time.h"

void ButtonMethodCaller::ButtonEnabled() {
  _startTime = eng::Time::realtimeSinceStartup();
}

float ButtonMethodCaller::GetPassedTime() const {
  return eng::Time::realtimeSinceStartup() - _startTime;
}

bool ButtonMethodCaller::CanClick() {
  // A wait of 0 refuses nothing here.
  if (GetPassedTime() < activeTimeBeforeEnableClick) return false;
  return DoesAllowClicks();
}
