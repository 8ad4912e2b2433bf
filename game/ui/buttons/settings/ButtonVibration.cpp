/*
 * Forwards each click outcome to the shared vibration manager with the haptic type configured for
 * it.
 */
#include "game/ui/buttons/settings/ButtonVibration.h"

#include "game/framework/managers/VibrationManager.h"

void ButtonVibration::ClickAllowed(ButtonBase*) {
  VibrationManager::script()->VibrateType(allowedType);
}

void ButtonVibration::ClickDenied() {
  VibrationManager::script()->VibrateType(deniedType);
}
