/*
 * Applies the switch to the vibration manager's mute flag and reports a real change to analytics.
 */
#include "game/ui/buttons/settings/ButtonSettingsVibration.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/online/AnalyticsManager.h"

int ButtonSettingsVibration::GetStartState() {
  VibrationManager* manager = VibrationManager::script();
  return manager && manager->GetIsMuted() ? 0 : 1;
}

void ButtonSettingsVibration::OnStateChanged(int stateIndex) {
  ButtonSwitch::OnStateChanged(stateIndex);
  VibrationManager* manager = VibrationManager::script();
  if (!manager) return;
  const bool mute = stateIndex == 0;
  // Compared before the manager is updated, as afterwards the two would match and no event would
  // be sent. Enabling while muted gives state 0, so mute is true, changed is false and nothing is
  // tracked.
  const bool changed = mute != manager->GetIsMuted();
  if (mute)
    manager->SetMuted();
  else
    manager->SetNotMuted();
  if (!changed) return;
  if (AnalyticsManager* analytics = AnalyticsManager::script())
    analytics->TrackEvent(TRACKING_ID, mute ? 0.0f : 1.0f);
}
