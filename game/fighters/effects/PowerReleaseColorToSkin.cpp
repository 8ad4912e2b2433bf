/*
 * Recolours both release particle systems from one skin colour, or leaves both alone.
 */
#include "game/fighters/effects/PowerReleaseColorToSkin.h"

#include "engine/render/ParticleSystem.h"
#include "game/progression/skins/BrumloSkin.h"

void PowerReleaseColorToSkin::Fields(eng::FieldVisitor& v) {
  v("_burstParticle", _burstParticle);
  v("_trailParticle", _trailParticle);
}

void PowerReleaseColorToSkin::GiveSkin(BrumloSkin* skin) {
  // A trail material of the skin's own also keeps the burst from being tinted, not just the trail.
  if (!skin || !skin->trailMaterial.empty()) return;
  for (eng::ParticleSystem* p : {_burstParticle.Get(), _trailParticle.Get()})
    if (p) p->settings().startColorMin = p->settings().startColorMax = skin->color;
}
