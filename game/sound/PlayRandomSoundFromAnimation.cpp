/*
 * Key-frame calls go through one helper that skips an empty slot and plays the source in place,
 * without a root copy.
 */
#include "game/sound/PlayRandomSoundFromAnimation.h"

namespace {
void PlayOne(eng::Ref<RandomSound>& sound) {
  if (sound) sound->Play(false);
}
}  // namespace

void PlayRandomSoundFromAnimation::PlaySound() {
  PlayOne(_sound);
}

void PlayRandomSoundFromAnimation::PlaySound2() {
  PlayOne(_sound2);
}

void PlayRandomSoundFromAnimation::PlaySound3() {
  PlayOne(_sound3);
}
