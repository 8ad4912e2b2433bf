#pragma once
// Particles that start once when their object is eaten up, and stop when it is whole again.
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/fighters/eating/Eatable.h"

class EatEffectParticles : public Eatable {
  ENG_TYPE(EatEffectParticles, Eatable)

  eng::Ref<eng::ParticleSystem> _particles;

  void Fields(eng::FieldVisitor& v) { v("_particles", _particles); }
  void UpdateToRatio() override;
  bool HasPlayed() const { return _hasPlayed; }

 private:
  bool _hasPlayed = false;
};
