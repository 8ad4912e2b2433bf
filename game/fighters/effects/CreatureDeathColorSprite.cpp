/*
 * Remembers the sprite's colour after the base has started, then swaps it with the death colour
 * and back.
 */
#include "game/fighters/effects/CreatureDeathColorSprite.h"

#include "engine/core/GameObject.h"

void CreatureDeathColorSprite::OnStart() {
  CreatureDeathEffect::OnStart();
  if (!renderer) renderer.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
  if (eng::SpriteRenderer* r = renderer.Get()) _defaultColor = r->color;
}

void CreatureDeathColorSprite::OnDead(Creature*, eng::Vec2) {
  GiveDeadColor();
}

// Needs no death event, so the dead look can be given directly; Revive undoes it the same way.
void CreatureDeathColorSprite::GiveDeadColor() {
  if (eng::SpriteRenderer* r = renderer.Get()) r->color = _deathColor;
}

void CreatureDeathColorSprite::Revive() {
  if (eng::SpriteRenderer* r = renderer.Get()) r->color = _defaultColor;
}
