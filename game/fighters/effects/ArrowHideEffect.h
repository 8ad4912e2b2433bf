#pragma once
// Hides the aim arrow when the fighter dies (and bursts its particles); shows it again on
// resurrection.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/body/IDeath.h"
#include "game/fighters/effects/IResetableEffect.h"

class ArrowHideEffect : public eng::Component, public IDeath, public IResetableEffect {
  ENG_TYPE(ArrowHideEffect, eng::Component)

  eng::Ref<eng::ParticleSystem> _particles;
  eng::Ref<eng::SpriteRenderer> _spriteRenderer;
  void Fields(eng::FieldVisitor& v) {
    v("_particles", _particles);
    v("_spriteRenderer", _spriteRenderer);
  }

  void Died(Creature* creature, eng::Vec2 pos) override;
  void Revert() override;
};
