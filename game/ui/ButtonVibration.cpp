/*
 * Gives each click outcome its own vibration type; which button was clicked plays no part.
 */
#include "game/ui/ButtonVibration.h"

#include "game/framework/VibrationManager.h"

void ButtonVibration::ClickAllowed(ButtonBase*) {
  VibrationManager::script()->VibrateType(allowedType);
}

void ButtonVibration::ClickDenied() {
  VibrationManager::script()->VibrateType(deniedType);
}
