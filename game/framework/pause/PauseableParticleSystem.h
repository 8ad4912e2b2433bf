#pragma once
// Makes a particle system pausable: a playing system is paused and plays on from where it stood
// when resumed; one that was stopped stays stopped. The target is the ParticleSystem on the same
// object unless one is set.
#include "engine/render/ParticleSystem.h"
#include "game/framework/pause/Pauseable.h"

class PauseableParticleSystem : public Pauseable {
  ENG_TYPE(PauseableParticleSystem, Pauseable)

  eng::Ref<eng::ParticleSystem> _particles;
  void Fields(eng::FieldVisitor& v) { v("_particles", _particles); }

  void OnStart() override;
  void HandlePause() override;
  void HandleResume() override;

 private:
  bool _wasPlaying = false;
};
