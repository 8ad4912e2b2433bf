#include "game/framework/managers/VibrationManager.h"

#include "engine/storage/Prefs.h"

void VibrationManager::InitManager() {
  ManagerInstance<VibrationManager>::InitManager();
  if (eng::Prefs::GetInt(MUTED_KEY, 0) == 1) ToggleMute();
  // The platform's haptics need no start: pulses go to the installed sink, or nowhere.
}

void VibrationManager::SetMuted() {
  _isMuted = true;
  eng::Prefs::SetInt(MUTED_KEY, 1);
}

void VibrationManager::SetNotMuted() {
  _isMuted = false;
  eng::Prefs::SetInt(MUTED_KEY, 0);
}

void VibrationManager::ToggleMute() {
  if (_isMuted)
    SetNotMuted();
  else
    SetMuted();
}

void VibrationManager::VibrateType(eng::HapticType type) {
  if (!_isMuted) eng::Haptics::Pulse(type);
}
