/*
 * Lets a sound through once per enable, guarded by a flag that OnEnable clears.
 */
#include "game/progression/xp/ActiveBeltAnimation.h"

#include "engine/audio/SoundSource.h"

void ActiveBeltAnimation::PlaySoundDone() {
  if (_wasSoundPlayed) return;
  // Set before the source is checked, so a call without a source also uses up the one play.
  _wasSoundPlayed = true;
  if (soundDone) soundDone->Play();
}

void ActiveBeltAnimation::Fields(eng::FieldVisitor& v) {
  v("soundDone", soundDone);
}
