/*
 * Start-up and each burst pass through the same preparation, so a burst fired before OnStart
 * already has its colour set.
 */
#include "game/fighters/effects/HitEffect.h"

#include <algorithm>

#include "engine/audio/SoundSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/sound/RandomSound.h"

void HitEffect::OnStart() {
  Prepare();
}

void HitEffect::Prepare() {
  eng::ParticleSystem* particles = _particles.Get();
  if (!particles) return;
  eng::ParticleSettings& settings = particles->settings();
  settings.startColorMin = color;
  settings.startColorMax = color;
  // OnStart can run after a first Fire; stopping the particles again there would cut off the burst
  // just begun.
  if (_prepared) return;
  _prepared = true;
  settings.playOnCreate = false;
  particles->Stop(true);
}

void HitEffect::Fire() {
  Prepare();
  if (RandomSound* punch = _punchSound.Get())
    if (eng::SoundSource* source = punch->Play(false)) source->volume = std::clamp(forceRatio, 0.0f, 1.0f);
  if (eng::ParticleSystem* particles = _particles.Get()) particles->Play();
}
