/*
 * Copies two colours from a skin onto the charge visuals; either target may be missing without
 * affecting the other.
 */
#include "game/fighters/effects/PowerChargeColorToSkin.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/progression/skins/BrumloSkin.h"

void PowerChargeColorToSkin::Fields(eng::FieldVisitor& v) {
  v("_chargeParticle", _chargeParticle);
  v("_circle", _circle);
}

void PowerChargeColorToSkin::GiveSkin(BrumloSkin* skin) {
  if (!skin) return;
  // Minimum and maximum are set alike, so the start colour has no random spread.
  if (eng::ParticleSystem* p = _chargeParticle.Get()) p->settings().startColorMin = p->settings().startColorMax = skin->color;
  if (eng::SpriteRenderer* circle = _circle.Get()) circle->color = skin->trailColor;
}
