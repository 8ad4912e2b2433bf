#pragma once
// A sound that outlives its scene: when created it moves its object to the scene root (world
// position not kept) and keeps it across scene loads; when its sound is done the object is destroyed.
#include "game/sound/AdvancedSound.h"

class RemoveSoundWhenDone : public AdvancedSound {
  ENG_TYPE(RemoveSoundWhenDone, AdvancedSound)

  void OnCreate() override;
  void SoundDone() override;
};
