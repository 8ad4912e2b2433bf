/*
 * Passes a key-frame call to the source, if set.
 */
#include "game/sound/PlaySoundFromAnimation.h"

void PlaySoundFromAnimation::PlaySound() {
  if (_sound) _sound->Play();
}
