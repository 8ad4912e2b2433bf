/*
 * Plays the assigned sound; with none assigned the call does nothing.
 */
#include "game/framework/PlaySoundFromAnimation.h"

void PlaySoundFromAnimation::PlaySound() {
  if (_sound) _sound->Play();
}
