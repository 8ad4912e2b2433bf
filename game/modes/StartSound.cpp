/*
 * Plays the start sound on game start, if one is set.
 */
#include "game/modes/StartSound.h"

#include "game/sound/RandomSound.h"

void StartSound::OnStartGame() {
  if (RandomSound* sound = _startSound.Get()) sound->Play(false);
}
