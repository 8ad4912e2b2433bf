/*
 * Forwards a flap request to the referenced sound, looked up anew on each call.
 */
#include "game/fighters/effects/FlySound.h"

void FlySound::PlayWingFlap() {
  if (RandomSound* s = wingFlap.Get()) s->Play(false);
}
