#pragma once
// Tints the power charge in the skin's colours: the charge particles start in the skin's colour, the
// charge circle takes its trail colour. No skin changes nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighters/body/IHaveSkin.h"

namespace eng {
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng

class PowerChargeColorToSkin : public eng::Component, public IHaveSkin {
  ENG_TYPE(PowerChargeColorToSkin, eng::Component)

  eng::Ref<eng::ParticleSystem> _chargeParticle;
  eng::Ref<eng::SpriteRenderer> _circle;

  void Fields(eng::FieldVisitor& v);

  void GiveSkin(BrumloSkin* skin) override;
};
