#pragma once
// The haptics switch and every haptic pulse of the game. Muted, no pulse is sent. The choice is
// kept in the preference "vibrationmuted" (1 muted, 0 not; absent: not muted).
#include "engine/platform/Haptics.h"
#include "game/framework/managers/ManagerInstance.h"

class VibrationManager : public ManagerInstance<VibrationManager> {
  ENG_TYPE(VibrationManager, ManagerInstance<VibrationManager>)

  static constexpr const char* MUTED_KEY = "vibrationmuted";

  // Mutes when the stored choice is 1.
  void InitManager() override;

  void SetMuted();
  void SetNotMuted();
  void ToggleMute();
  bool GetIsMuted() const { return _isMuted; }

  void VibrateLight() { VibrateType(eng::HapticType::LightImpact); }
  void VibrateHeavy() { VibrateType(eng::HapticType::HeavyImpact); }
  void VibrateFailure() { VibrateType(eng::HapticType::Failure); }
  // One pulse of that kind, unless muted.
  void VibrateType(eng::HapticType type);

 private:
  bool _isMuted = false;
};
