/*
 * Remembers the line's start colour after the base has started, then repaints both ends on death
 * and on revival.
 */
#include "game/fighters/effects/CreatureDeathColorLineRenderer.h"

#include "engine/core/GameObject.h"

void CreatureDeathColorLineRenderer::OnStart() {
  CreatureDeathEffect::OnStart();
  if (!renderer) renderer.Reset(gameObject().GetComponent<eng::LineRenderer>());
  // Read once, so a later change of the line's colour is not what Revive restores.
  if (eng::LineRenderer* r = renderer.Get()) _defaultColor = r->startColor;
}

void CreatureDeathColorLineRenderer::OnDead(Creature*, eng::Vec2) {
  if (eng::LineRenderer* r = renderer.Get()) r->SetColors(_deathColor, _deathColor);
}

void CreatureDeathColorLineRenderer::Revive() {
  if (eng::LineRenderer* r = renderer.Get()) r->SetColors(_defaultColor, _defaultColor);
}
