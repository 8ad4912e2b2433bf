#pragma once
// Tints the power release in the skin's colour: both particle systems start in the skin's colour,
// unless the skin brings a trail material of its own, whose colours are then left alone. No skin
// changes nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighters/body/IHaveSkin.h"

namespace eng {
class ParticleSystem;
}

class PowerReleaseColorToSkin : public eng::Component, public IHaveSkin {
  ENG_TYPE(PowerReleaseColorToSkin, eng::Component)

  eng::Ref<eng::ParticleSystem> _burstParticle;
  eng::Ref<eng::ParticleSystem> _trailParticle;

  void Fields(eng::FieldVisitor& v);

  void GiveSkin(BrumloSkin* skin) override;
};
