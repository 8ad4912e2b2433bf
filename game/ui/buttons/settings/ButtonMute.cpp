/*
 * Maps the two switch states to the sound manager's mute flag, in both directions.
 */
#include "game/ui/buttons/settings/ButtonMute.h"

#include "game/sound/SoundManager.h"

int ButtonMute::GetStartState() {
  SoundManager* manager = SoundManager::script();
  // Without a manager the switch starts at 1, sound on.
  return manager && manager->GetIsMuted() ? 0 : 1;
}

void ButtonMute::OnStateChanged(int stateIndex) {
  ButtonSwitch::OnStateChanged(stateIndex);
  SoundManager* manager = SoundManager::script();
  if (!manager) return;
  if (stateIndex != 0)
    manager->SetNotMuted();
  else
    manager->SetMuted();
}
