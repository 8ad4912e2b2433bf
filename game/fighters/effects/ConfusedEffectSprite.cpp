/*
 * Finds the sprite once at start and tints it on each pulse step; on an object without one
 * ShowColor does nothing.
 */
#include "game/fighters/effects/ConfusedEffectSprite.h"

#include "engine/core/GameObject.h"

void ConfusedEffectSprite::OnStart() {
  ConfusedEffectPulse::OnStart();
  _render.Reset(gameObject().GetComponent<eng::SpriteRenderer>());
}

void ConfusedEffectSprite::ShowColor(eng::Color rgb) {
  if (eng::SpriteRenderer* sprite = _render.Get())
    sprite->color = eng::Color{rgb.r, rgb.g, rgb.b, sprite->color.a};
}
