/*
 * Ties the object's lifetime to its sound instead of its scene.
 */
#include "game/sound/RemoveSoundWhenDone.h"

#include "engine/core/Engine.h"

void RemoveSoundWhenDone::OnCreate() {
  AdvancedSound::OnCreate();
  transform().SetParent(nullptr, false);
  eng::DontDestroyOnLoad(&gameObject());
}

void RemoveSoundWhenDone::SoundDone() {
  // Runs first so that onSoundDone is raised before destruction is requested.
  AdvancedSound::SoundDone();
  eng::Destroy(&gameObject());
}
