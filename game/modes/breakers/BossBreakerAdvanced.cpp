/*
 * Brackets the introduction with two mix snapshots; without a sound manager both switches are
 * skipped and the breaker still starts and ends.
 */
#include "game/modes/breakers/BossBreakerAdvanced.h"

#include "game/sound/SoundManager.h"

void BossBreakerAdvanced::OnStart() {
  Breaker::OnStart();
  if (SoundManager* sound = SoundManager::script()) sound->SetSnapshot(SNAPSHOT_INTRO, 0);
}

void BossBreakerAdvanced::AnimationDone() {
  if (SoundManager* sound = SoundManager::script()) sound->SetSnapshot(SNAPSHOT_LEVEL, 0);
  Breaker::AnimationDone();
}
