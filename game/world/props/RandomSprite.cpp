/*
 * Copies the shapes of one randomly drawn picture into the renderer.
 */
#include "game/world/props/RandomSprite.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/VectorSprite.h"

void RandomSprite::OnCreate() {
  eng::SpriteRenderer* renderer = _renderer.Get();
  if (!renderer || _sprites.empty()) return;
  // The upper end is excluded, so three sprites give index 0, 1 or 2.
  const VectorSprite* chosen =
      _sprites[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(_sprites.size())))];
  if (chosen) renderer->shapes = chosen->shapes;
}
