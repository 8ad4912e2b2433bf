#pragma once
// A poison display: its particle system runs while the poison does.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/fighters/effects/IPoison.h"

class CreatureEffectParticles : public eng::Component, public IPoison {
  ENG_TYPE(CreatureEffectParticles, eng::Component)

  eng::Ref<eng::ParticleSystem> _particles;

  void Fields(eng::FieldVisitor& v) { v("_particles", _particles); }

  void ApplyPoison() override;
  // Stops emitting; the particles already out run their course.
  void RemovePoison() override;
};
