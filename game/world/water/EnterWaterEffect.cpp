#include "game/world/water/EnterWaterEffect.h"

#include "engine/audio/SoundSource.h"
#include "game/framework/DestroyAfterTime.h"  // splash templates remove themselves with it; this links its type
#include "game/sound/RandomSound.h"

void EnterWaterEffect::OnStart() {
  RandomSound* sound = _sound.Get();
  if (!sound) return;
  if (eng::SoundSource* played = sound->Play(false)) played->volume = ratio;
}
